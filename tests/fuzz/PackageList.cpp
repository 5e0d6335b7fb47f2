/*
 * Parses arbitrary bytes as XML and gives the same root to both readers, which fill one package in
 * turn.
 */
#include "base/XmlUtil.h"
#include "loader/Package.h"

#include <tinyxml.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TiXmlDocument document;
    const qf::XmlRow root(qf::XmlUtil::parseQuietly(document, {reinterpret_cast<const char*>(data), size}));
    qf::Package package;
    package.addFilesFromXmlPackageList(root);
    package.addFilesFromXmlPackage(root);
    return 0;
}
