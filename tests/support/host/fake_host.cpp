/*
 * Turns each recorded call on the host into one line of text, and finds the lines again by how
 * they start. Java calls come in through Java::call and plug-in calls through the overrides in the
 * class, but both end in record, which appends to one list, so the order between the two kinds is
 * kept. The calls lookup filters that list, and events builds on it to unwrap the analytics calls.
 */
#include "support/host/fake_host.h"

namespace support {
namespace {

std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    // The separator goes before every text but the first, so an empty list gives an empty string.
    for (size_t i = 0; i < texts.size(); ++i) all += (i > 0 ? ", " : "") + texts[i];
    return all;
}

struct AsText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int32_t value) const { return std::to_string(value); }
    std::string operator()(int64_t value) const { return std::to_string(value); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const std::vector<std::string>& texts) const { return "[" + joined(texts) + "]"; }
};

}  // namespace

std::vector<std::string> FakeHost::calls(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : _calls) {
        if (call.starts_with(prefix)) found.push_back(call);
    }
    return found;
}

std::vector<std::string> FakeHost::events(std::string_view prefix) const {
    constexpr std::string_view kCall = "logFlurryEvent(";
    // The prefix joins on right after the parenthesis, so "get" looks for "logFlurryEvent(get".
    std::vector<std::string> found = calls(std::string(kCall).append(prefix));
    // Drops the method's name and the closing parenthesis: "logFlurryEvent(get gold, 5)" becomes
    // "get gold, 5".
    for (std::string& call : found) call = call.substr(kCall.size(), call.size() - kCall.size() - 1);
    return found;
}

game::JavaValue FakeHost::Java::call(const game::JavaMethod& method, const game::JavaArguments& arguments) {
    host.record(method.name, arguments);
    const auto answer = host.answers.find(method.name);
    return answer == host.answers.end() ? game::JavaValue{} : answer->second;
}

void FakeHost::record(const std::string& name, const game::JavaArguments& arguments) {
    std::vector<std::string> texts;
    for (const game::JavaValue& argument : arguments) texts.push_back(std::visit(AsText{}, argument));
    _calls.push_back(name + "(" + joined(texts) + ")");
}

}  // namespace support
