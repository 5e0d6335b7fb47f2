/*
 * Builds a battle script as a JSON array of steps, each an object with its operation under "o" and
 * its payload under "d". New steps wait in m_steps until take hands them out and copies them to
 * m_taken, so that whole can still give the battle from its start.
 */
#include "sandbox/server/combat/ScriptWriter.h"

#include "platform/Json.h"

#include <utility>

namespace qf {

Json::Value ScriptWriter::object(Fields fields) {
    Json::Value object(Json::objectValue);
    for (const auto& [key, value] : fields)
        object[key] = value;
    return object;
}

// Zero counts as a loss: an amount has to be above 0 to get the gain flag.
Json::Value ScriptWriter::change(int id, int amount) {
    constexpr int kFloatingLoss = 2;
    constexpr int kFloatingGain = 3;
    return object({{"id", id}, {"change", amount}, {"flags", amount > 0 ? kFloatingGain : kFloatingLoss}});
}

Json::Value ScriptWriter::hit(int id, int amount, Op op) {
    return object({{"id", id}, {"steps", list<Json::Value>({object({{"o", op}, {"d", change(id, amount)}})})}});
}

void ScriptWriter::addValue(Op op, Json::Value payload) {
    m_steps.append(object({{"o", op}, {"d", std::move(payload)}}));
}

void ScriptWriter::addCast(int id, int action, const std::vector<Json::Value>& hits, Fields more) {
    // The extra fields go in first, so id, action and targets win over any of the same name.
    Json::Value cast = object(more);
    cast["id"] = id;
    cast["action"] = action;
    cast["targets"] = list(hits);
    addValue(Cast, std::move(cast));
}

std::string ScriptWriter::take() {
    for (const Json::Value& step : m_steps)
        m_taken.append(step);
    return writeJson(std::exchange(m_steps, Json::Value(Json::arrayValue)));
}

std::string ScriptWriter::whole() const {
    Json::Value steps = m_taken;
    for (const Json::Value& step : m_steps)
        steps.append(step);
    return writeJson(steps);
}

} // namespace qf
