/*
 * Turns the text of a settings file into a `Settings` value and back, and gives the engine one
 * shared copy of it. `loadSettings` reads the file through `readSettingsFile` and passes the text
 * to `parseSettings`, which collects its complaints in a list instead of stopping at the first
 * one. Every failure leads to a complete set of defaults, so callers always get a usable value.
 * `GameSettings::install` puts the result in the engine, where `settings` finds it.
 */
#include "engine/services/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

// Returns a view into `s`, so the result lives only as long as the text behind it. Stripping '\r'
// lets files with CRLF line ends parse like LF ones: "adMode = skip\r" yields the value "skip". A
// string of blanks only gives an empty view.
std::string_view trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The link settings, by name.
std::string* linkField(Settings& s, std::string_view name) {
    // The pointer leads into the caller's `s`, and null means the name is not a link. A new link
    // field needs a branch here and a line in `formatSettings`, otherwise the parser reports its
    // name as unknown.
    if (name == "rateUsLink") return &s.rateUsLink;
    if (name == "facebookLink") return &s.facebookLink;
    if (name == "twitterLink") return &s.twitterLink;
    if (name == "developerPageLink") return &s.developerPageLink;
    if (name == "privacyPolicyLink") return &s.privacyPolicyLink;
    if (name == "instagramLink") return &s.instagramLink;
    if (name == "shareLink") return &s.shareLink;
    if (name == "crossPromotionLink") return &s.crossPromotionLink;
    return nullptr;
}

// What kind of thing a file's mode says it is, for the log.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Reads a regular file of at most kMaxSettingsBytes into `text`, or says what was wrong.
// Opening never blocks (a FIFO without a writer) and the file's kind is checked on the
// opened file itself, so nothing can be swapped in between.
bool readSettingsFile(const std::string& path, std::string& text, std::string& problem, bool& missing) {
    // `text` is appended to, not cleared, and may hold part of the file when the result is false,
    // so use it only on success.
    missing = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Only ENOENT counts as missing, which the caller logs as information; other failures to
        // open, such as a denied permission, are logged as errors.
        missing = errno == ENOENT;
        problem = std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool ok = false;
    if (fstat(fd, &st) != 0) {
        problem = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        problem = std::string("it is ") + kindOf(st.st_mode);
    } else if (static_cast<unsigned long long>(st.st_size) > kMaxSettingsBytes) {
        problem = "it is larger than " + std::to_string(kMaxSettingsBytes) + " bytes";
    } else {
        char buf[4096];
        ok = true;
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n == 0) break;
            if (n < 0) {
                // A signal interrupted the read before any data arrived; nothing is lost, so try
                // again.
                if (errno == EINTR) continue;
                problem = std::strerror(errno);
                ok = false;
                break;
            }
            text.append(buf, static_cast<size_t>(n));
            if (text.size() > kMaxSettingsBytes) {
                problem = "it is larger than " + std::to_string(kMaxSettingsBytes) + " bytes";
                ok = false;
                break;
            }
        }
    }
    ::close(fd);
    return ok;
}

}  // namespace

// Compares characters directly, so signs, blanks and non-ASCII digits are refused: "3417589"
// passes, "+341758" does not.
bool isGameId(std::string_view id) {
    if (id.size() != 7) return false;
    for (char c : id)
        if (c < '0' || c > '9') return false;
    return true;
}

Settings parseSettings(std::string_view text, std::vector<SettingsError>& errors) {
    Settings s;
    // The caller's list may already hold errors from elsewhere, so success is judged by whether
    // this call added any.
    size_t errorsBefore = errors.size();
    int lineNo = 0;
    // The `<=` and the step to `size() + 1` belong together: the last line is handled even without
    // a trailing newline, and then the loop ends. Empty text counts as one blank line and gives
    // the defaults without an error.
    for (size_t pos = 0; pos <= text.size();) {
        size_t nl = text.find('\n', pos);
        std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        // Splits at the first '=' only, so later ones stay in the value: "a = b=c" gives the name
        // "a" and the value "b=c". A name given twice is no error; the later value wins.
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            errors.push_back({lineNo, "expected `name = value`"});
        } else {
            std::string_view name = trim(line.substr(0, eq));
            std::string_view value = trim(line.substr(eq + 1));
            auto bad = [&](const std::string& why) { errors.push_back({lineNo, std::string(name) + ": " + why}); };
            if (name.empty()) {
                errors.push_back({lineNo, "missing name before '='"});
            } else if (name == "primaryGameId" || name == "secondaryGameId") {
                if (!isGameId(value))
                    bad("a game identifier is 7 decimal digits, got \"" + std::string(value) + "\"");
                else
                    (name == "primaryGameId" ? s.primaryGameId : s.secondaryGameId) = value;
            } else if (std::string* link = linkField(s, name)) {
                // An empty string from `refusal` means the link is accepted; otherwise it is the
                // reason to report.
                std::string why = LinkOpener::refusal(value);
                if (!why.empty())
                    bad(why);
                else
                    *link = value;
            } else if (name == "adMode") {
                if (std::optional<AdMode> m = adModeFromName(value))
                    s.adMode = *m;
                else
                    bad("expected finish, skip, fail or nofill, got \"" + std::string(value) + "\"");
            } else {
                errors.push_back({lineNo, "unknown setting \"" + std::string(name) + "\""});
            }
        }
    }
    // Values parsed before an error are already in `s`, so a fresh `Settings` is returned to drop
    // them all.
    return errors.size() == errorsBefore ? s : Settings{};
}

Settings loadSettings(const std::string& path, Log* log, std::vector<SettingsError>* errorsOut) {
    std::vector<SettingsError> errors;
    Settings s;
    std::string text, problem;
    bool missing = false;
    // On a failed read `s` keeps its defaults and `errors` stays empty, so `errorsOut` does not
    // reveal an unreadable file; only the log does.
    if (readSettingsFile(path, text, problem, missing)) {
        s = parseSettings(text, errors);
    } else if (log && missing) {
        log->info("settings: " + path + " not found, using the defaults");
    } else if (log) {
        log->error("settings: " + path + " cannot be read (" + problem + "), using the defaults");
    }
    if (log) {
        for (const SettingsError& e : errors)
            log->error("settings: " + path + ":" + std::to_string(e.line) + ": " + e.message);
        if (!errors.empty()) log->error("settings: " + path + " ignored, using the defaults");
    }
    // Replaces the caller's list rather than adding to it, and comes after the logging because the
    // move empties `errors`.
    if (errorsOut) *errorsOut = std::move(errors);
    return s;
}

// Writes the names as `parseSettings` spells them, one setting a line. Values go out as they are,
// without the checks made when parsing.
std::string formatSettings(const Settings& s) {
    std::string out;
    auto line = [&](std::string_view n, std::string_view v) {
        out += n;
        out += " = ";
        out += v;
        out += '\n';
    };
    line("primaryGameId", s.primaryGameId);
    line("secondaryGameId", s.secondaryGameId);
    line("rateUsLink", s.rateUsLink);
    line("facebookLink", s.facebookLink);
    line("twitterLink", s.twitterLink);
    line("developerPageLink", s.developerPageLink);
    line("privacyPolicyLink", s.privacyPolicyLink);
    line("instagramLink", s.instagramLink);
    line("shareLink", s.shareLink);
    line("crossPromotionLink", s.crossPromotionLink);
    line("adMode", toString(s.adMode));
    return out;
}

GameSettings& GameSettings::install(Engine& engine, Settings values) {
    // The first installation wins: when the system already exists, `values` is dropped.
    if (GameSettings* g = engine.system<GameSettings>()) return *g;
    return engine.addSystem<GameSettings>(std::move(values));
}

// Installs the defaults when no settings are there yet, so loaded values must be installed before
// the first call; after it they would be ignored.
const Settings& settings(Engine& engine) { return GameSettings::install(engine).values; }

}  // namespace eng
