/*
 * Merges the PO files of each language folder into one catalogue and has msgfmt compile it to a
 * binary MO file. Messages pass from the reader through merging into a new PO text, which is both
 * the input of msgfmt and the key under which its result is cached. Texts keep their escapes all
 * the way, so they can be put back between quotes unchanged. Mistakes carry the place of the
 * message they concern.
 */
#include "pack/catalogues.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>

namespace pack {
namespace {

/// The texts stay escaped as the file has them; msgfmt is the one to read the escapes.
struct Message {
    std::string key;
    std::string text;
    Location where;
};

using Catalogue = std::map<std::string, Message>;

// For a blank line the first search finds nothing and the minimum cuts the whole line away. The
// second search then gives npos, which plus 1 wraps to 0, so the result is empty.
std::string_view trimmed(std::string_view line) {
    line.remove_prefix(std::min(line.find_first_not_of(" \t\r"), line.size()));
    return line.substr(0, line.find_last_not_of(" \t\r") + 1);
}

std::string_view unquoted(std::string_view text, const Location& where) {
    // Starts behind the opening quote. A backslash skips the character after it as well, so an
    // escaped quote does not end the text. The closing quote must be the last character: "a\" is
    // refused, since its final quote is escaped and the scan runs past the end.
    size_t end = 1;
    while (end < text.size() && text[end] != '"') {
        end += text[end] == '\\' ? 2 : 1;
    }
    if (!text.starts_with('"') || end != text.size() - 1) {
        throw Mistake(where, "expected msgid or msgstr, and one text in quotes");
    }
    return text.substr(1, end - 1);
}

std::vector<Message> readMessages(const std::string& path) {
    constexpr std::string_view kKeyWord = "msgid ";
    constexpr std::string_view kTextWord = "msgstr ";
    std::vector<Message> messages;
    // The key or text that the next quoted line is added to; null until the first msgid. It points
    // into `messages`, which may move its elements when it grows, so it is set anew whenever a
    // message is added.
    std::string* continued = nullptr;
    std::istringstream lines(readSource(path));
    Location where(path);
    // The line is counted in the loop header so that skipped lines count too.
    for (std::string rawLine; std::getline(lines, rawLine); ++where.line) {
        std::string_view line = trimmed(rawLine);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        if (line.starts_with(kKeyWord)) {
            continued = &messages.emplace_back(Message{.where = where}).key;
            line.remove_prefix(kKeyWord.size());
        } else if (!continued) {
            throw Mistake(where, "expected msgid");
        } else if (line.starts_with(kTextWord) && continued == &messages.back().key) {
            continued = &messages.back().text;
            line.remove_prefix(kTextWord.size());
        }
        *continued += unquoted(trimmed(line), where);
    }
    return messages;
}

void merge(Catalogue& catalogue, const Message& message) {
    if (message.text.empty()) {
        throw Mistake(message.where, quote(message.key) + " has no translation");
    }
    // emplace() leaves an existing message in place and returns it, so `first` is either the
    // earlier message or the one just added. The same translation may thus be given twice, but not
    // two different ones.
    const Message& first = catalogue.emplace(message.key, message).first->second;
    if (first.text != message.text) {
        throw Mistake(message.where, quote(message.key) + " is translated otherwise at " + first.where.str());
    }
}

std::string toPo(const Catalogue& catalogue) {
    // The headers of the source files are dropped, so one is written here to tell msgfmt the
    // charset. The map is sorted by key, which makes the text independent of the order of the
    // files.
    std::string po = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    for (const auto& [key, message] : catalogue) {
        po += "msgid \"" + key + "\"\nmsgstr \"" + message.text + "\"\n";
    }
    return po;
}

std::string runMsgfmt(const std::string& po, const Location& where) {
    using TemporaryFile = std::unique_ptr<FILE, int (*)(FILE*)>;
    // Files instead of pipes let the child read and write at its own pace, with no pipe that could
    // fill up while this process waits.
    const TemporaryFile input(std::tmpfile(), std::fclose);
    const TemporaryFile output(std::tmpfile(), std::fclose);
    if (!input || !output || std::fwrite(po.data(), 1, po.size(), input.get()) != po.size()) {
        throw Mistake(where, "cannot write a temporary file");
    }
    // Also flushes what is still buffered. The child shares the position of this descriptor and
    // would otherwise start reading at the end.
    std::rewind(input.get());

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, fileno(input.get()), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, fileno(output.get()), STDOUT_FILENO);
    // The byte order is fixed so that the result does not depend on the machine that packs.
    const char* command[] = {"msgfmt", "--endianness=little", "--output-file=-", "-", nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, command[0], &streams, nullptr, const_cast<char**>(command), environ);
    posix_spawn_file_actions_destroy(&streams);
    int status = 0;
    // The child is waited for only if it was started. A status other than 0 covers both an exit
    // with an error and an end by a signal.
    if (error != 0 || waitpid(child, &status, 0) != child || status != 0) {
        throw Mistake(where, error != 0 ? "cannot run msgfmt" : "msgfmt refused the merged catalogue");
    }

    std::string mo;
    std::rewind(output.get());
    for (int byte = 0; (byte = std::fgetc(output.get())) != EOF;) {
        mo += static_cast<char>(byte);
    }
    return mo;
}

}  // namespace

void packCatalogues(Job& job) {
    const std::string folder = job.content + "i18n/";
    std::map<std::string, Catalogue> languages;
    for (const std::string& name : listFiles(folder, ".po")) {
        job.problems.attempt([&] {
            // The folder in front of the first slash is the language: "de/menu.po" and
            // "de/shop.po" both go into "de".
            const size_t slash = name.find('/');
            if (slash == std::string::npos) {
                throw Mistake(Location(folder + name), "belongs in the folder of its language");
            }
            for (const Message& message : readMessages(folder + name)) {
                const bool isHeader = message.key.empty();
                if (!isHeader) {
                    // Each message has an attempt of its own, so that a mistake in one does not
                    // keep the rest of the file from being checked.
                    job.problems.attempt([&] { merge(languages[name.substr(0, slash)], message); });
                }
            }
        });
    }
    for (const auto& language : languages) {
        job.problems.attempt([&] {
            const std::string po = toPo(language.second);
            const auto compile = [&] { return runMsgfmt(po, Location(folder + language.first)); };
            job.output.write("i18n/" + language.first + ".mo", job.cache.get(po, compile));
        });
    }
}

}  // namespace pack
