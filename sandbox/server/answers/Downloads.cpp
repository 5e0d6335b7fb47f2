/*
 * Answers web requests under the platform's root with whole files from the downloads folder,
 * skipping the language part of the path.
 */
#include "base/AtomicFile.h"
#include "base/Log.h"
#include "loader/FileCache.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Answers.h"

namespace qf {

/// The content server. Every edition's root, /<platform>/<language>/, holds the same files.
void answerDownloads(Sandbox& sandbox) {
    const std::string platformRoot = std::string("/") + tagOf(sandbox.getOptions().edition.platform) + '/';
    const std::string folder = sandbox.getOptions().contentFolder + "/downloads/";

    sandbox.web().on(platformRoot + '*', [=](const WebRequest& request) -> WebResponse {
        // Takes what follows the language: with the root /p/, the path /p/en/a.bin gives a.bin.
        // Without a further slash, npos + 1 wraps to 0 and the name is the whole path.
        const std::string name = request.path.substr(request.path.find('/', platformRoot.size()) + 1);
        if (const auto file = isSafeLocalName(name) ? readWholeFile(folder + name) : std::nullopt)
            return {*file};
        logError("sandbox: no download %s", request.path.c_str());
        return {.status = WebResponse::kNotFound};
    });
}

} // namespace qf
