#include "platform/edition/Deployment.h"

#include "base/StringBuilder.h"
#include "platform/Json.h"

#include <algorithm>
#include <limits>

namespace qf {
namespace {

constexpr std::string_view kDefault = "default";

/// These languages take the default secret and payment key; every other language has a key of its own.
constexpr LANGUAGES kSharingTheDefaultKey[] = {LANGUAGES::Unknown,   LANGUAGES::Trunk,         LANGUAGES::English,
                                               LANGUAGES::Brazilian, LANGUAGES::MultiLanguage, LANGUAGES::Arabic};

/// The games that sign their requests to the account service with a key of their own; every other game signs with the
/// fallback login and bind keys.
bool hasOwnSigningKey(const Edition& game, CHANNELS installedChannel) {
    constexpr LANGUAGES kOnAndroid[] = {LANGUAGES::Japanese, LANGUAGES::Thai, LANGUAGES::Turkish, LANGUAGES::Italian,
                                        LANGUAGES::Portuguese};
    const CHANNELS channel = game.channel == CHANNELS::Unknown ? installedChannel : game.channel;
    switch (game.platform) {
    case DEVICE_PLATFORM::Android:
        return std::ranges::find(kOnAndroid, game.language) != std::ranges::end(kOnAndroid) ||
               (game.language == LANGUAGES::Korean && (channel == CHANNELS::Default || channel == CHANNELS::Naver));
    case DEVICE_PLATFORM::Ios: return game.language == LANGUAGES::Japanese;
    default: return false;
    }
}

/// Without these nobody can sign in. The other roles serve single features or editions.
constexpr HostRole kEssentialRoles[] = {HostRole::Resource, HostRole::ConfigA, HostRole::GuestLogin, HostRole::Account};

/// A place in the file. It converts what stands there, and notes the first complaint of the whole reading.
/// A complaint names the place but never the value, which may be a key.
class Node {
public:
    Node(const Json::Value& value, std::string path, std::string& error)
        : m_value(value), m_path(std::move(path)), m_error(error) {}

    bool exists() const { return !m_value.isNull(); }
    bool isObject() const { return m_value.isObject(); }

    bool check(bool condition, std::string_view complaint) const {
        if (!condition && m_error.empty())
            m_error = formatText("\"#0\" #1", m_path, complaint);
        return condition;
    }

    const Node& required() const {
        check(exists() && m_value != "" && !m_value.empty(), "is missing");
        return *this;
    }

    Node operator[](const std::string& name) const {
        return {isObject() ? m_value[name] : Json::Value::nullSingleton(), m_path.empty() ? name : m_path + "." + name,
                m_error};
    }

    std::vector<std::string> names() const {
        check(!exists() || isObject(), "must be an object");
        return isObject() ? m_value.getMemberNames() : std::vector<std::string>();
    }

    /// Catches misspelt names, which would otherwise pass for optional entries left out.
    void allowOnly(std::initializer_list<std::string_view> allowed) const {
        for (const std::string& name : names())
            (*this)[name].check(std::ranges::find(allowed, name) != allowed.end(), "is not a known entry");
    }

    std::vector<Node> items() const {
        std::vector<Node> nodes;
        if (check(!exists() || m_value.isArray(), "must be a list")) {
            for (const Json::Value& item : m_value)
                nodes.emplace_back(item, formatText("#0[#1]", m_path, nodes.size()), m_error);
        }
        return nodes;
    }

    std::string text() const {
        return exists() && check(m_value.isString(), "must be a text") ? m_value.asString() : "";
    }

    std::string textOf(std::string_view characters, std::string_view complaint) const {
        std::string value = text();
        check(value.find_first_not_of(characters) == std::string::npos, complaint);
        return value;
    }

    int number(int max, int fallback) const {
        if (!exists())
            return fallback;
        JsonFields fields;
        const auto value = static_cast<int>(fields.within(m_value, m_path, 1, max, fallback));
        return check(fields.isSound(), formatText("must be a number from 1 to #0", max)) ? value : fallback;
    }

private:
    const Json::Value& m_value;
    std::string m_path;
    std::string& m_error;
};

std::string readHost(const Node& node) {
    return node.textOf("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.-_:[]",
                       "must be a host name with an optional port, without a scheme or a path");
}

template <class Selector>
Selector readTag(const Node& node) {
    const auto selector = findByTag<Selector>(node.text());
    node.check(selector || !node.exists(), "is not a known tag");
    return selector.value_or(Selector::Unknown);
}

Edition readEdition(const Node& node) {
    return {readTag<DEVICE_PLATFORM>(node["platform"]), readTag<LANGUAGES>(node["language"]),
            readTag<ENVIRONMENT>(node["environment"]),
            CHANNELS{node["channel"].number(static_cast<int>(CHANNELS::TStore), static_cast<int>(CHANNELS::Unknown))}};
}

VariantText readVariants(const Node& node) {
    if (!node.isObject())
        return {.fallback = node.text()};
    VariantText variants;
    for (const std::string& tag : node.names()) {
        node[tag].check(tag == kDefault || findByTag<LANGUAGES>(tag) || findByTag<DEVICE_PLATFORM>(tag),
                        "is not a known tag");
        (tag == kDefault ? variants.fallback : variants.byTag[tag]) = node[tag].text();
    }
    return variants;
}

void readHosts(const Node& node, Deployment& deployment) {
    for (const std::string& name : node.required().names()) {
        const auto role = findHostRole(name);
        if (node[name].check(role || name == kDefault, "is not a known role"))
            (role ? deployment.hosts[*role] : deployment.defaultHost) = readHost(node[name].required());
    }
    for (const HostRole role : kEssentialRoles)
        node[nameOf(role)].check(!deployment.host(role).empty(), "is missing, and there is no default host");
}

Deployment::Failover readFailover(const Node& node) {
    node.allowOnly({"accountHost", "accountAlternates", "paymentHubHost", "paymentHubAlternate"});
    Deployment::Failover failover{.accountHost = readHost(node["accountHost"]),
                                  .paymentHubHost = readHost(node["paymentHubHost"]),
                                  .paymentHubAlternate = readHost(node["paymentHubAlternate"])};
    for (const Node& alternate : node["accountAlternates"].items())
        failover.accountAlternates.push_back(readHost(alternate.required()));
    if (!failover.accountHost.empty())
        node["accountAlternates"].required();
    if (!failover.paymentHubHost.empty())
        node["paymentHubAlternate"].required();
    return failover;
}

/// Of the editions on Amazon only English is listed: the others take its id.
Deployment::Game readGame(const Node& node, CHANNELS installedChannel) {
    node.allowOnly({"platform", "language", "channel", "id", "key"});
    node["platform"].required();
    node["language"].required();
    const Deployment::Game game{readEdition(node), node["id"].required().textOf("0123456789", "must be decimal digits"),
                                node["key"].text()};
    if (node.check(isPublished(game.edition, installedChannel), "is not a published edition") &&
        game.edition.platform == DEVICE_PLATFORM::Amazon)
        node.check(game.edition.language == LANGUAGES::English,
                   "is on amazon, where every edition takes the id of en_us");
    if (!game.signingKey.empty())
        node["key"].check(hasOwnSigningKey(game.edition, installedChannel),
                          "is for a game that signs with the fallback keys");
    return game;
}

void readKeys(const Node& node, Deployment& deployment) {
    node.required().allowOnly({"login", "bind", "secret", "payment"});
    deployment.loginKey = node["login"].required().text();
    deployment.bindKey = node["bind"].required().text();
    deployment.secretKeys = readVariants(node["secret"]);
    deployment.paymentKeys = readVariants(node["payment"]);
    for (const char* kind : {"secret", "payment"}) {
        if (!node[kind].isObject())
            continue;
        for (const std::string& tag : node[kind].names()) {
            const auto language = findByTag<LANGUAGES>(tag);
            node[kind][tag].check(!language || std::ranges::find(kSharingTheDefaultKey, *language) ==
                                                   std::ranges::end(kSharingTheDefaultKey),
                                  "shares the default key");
        }
    }
}

Deployment::TestServer readTestServer(const Node& node) {
    node.allowOnly({"ip", "port", "domain"});
    const int port = node["port"].number(std::numeric_limits<uint16_t>::max(), Deployment::TestServer::kDefaultPort);
    return {readHost(node["ip"]), static_cast<uint16_t>(port), readHost(node["domain"])};
}

} // namespace

const std::string& VariantText::get(std::string_view tag) const {
    const auto found = byTag.find(tag);
    return found == byTag.end() ? fallback : found->second;
}

std::optional<Deployment> Deployment::parse(std::string_view json, std::string& error, CHANNELS installedChannel) {
    error.clear();
    const auto document = parseJsonObject(json, &error);
    if (!document)
        return std::nullopt;

    const Node root(*document, "", error);
    root.allowOnly({"caFile", "hosts", "failover", "games", "keys", "testServer", "values"});

    Deployment deployment{.caFile = root["caFile"].text()};
    readHosts(root["hosts"], deployment);
    deployment.failover = readFailover(root["failover"]);
    for (const Node& game : root["games"].required().items())
        deployment.games.push_back(readGame(game, installedChannel));
    readKeys(root["keys"], deployment);
    deployment.testServer = readTestServer(root["testServer"]);
    for (const std::string& name : root["values"].names())
        deployment.values[name] = readVariants(root["values"][name]);

    if (!error.empty())
        return std::nullopt;
    return deployment;
}

const std::string& Deployment::host(HostRole role) const {
    const auto found = hosts.find(role);
    return found == hosts.end() ? defaultHost : found->second;
}

std::string Deployment::value(std::string_view name, std::string_view tag) const {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second.get(tag);
}

} // namespace qf
