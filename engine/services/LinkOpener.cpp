/*
 * Checks an address, records it, and hands it to an opener program in a child process or, in a
 * browser build, to the page. open() puts each address through refusal() first, so a refused one
 * is neither recorded nor started. The process ids of started openers stay in children_ until
 * reap() has collected them, which endFrame() does without blocking and waitAll() does by waiting.
 */
#include "engine/services/LinkOpener.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/services/Log.h"

extern char** environ;

namespace eng {

LinkOpener::LinkOpener(Log* log, bool spawn, std::string program)
    : log_(log), spawn_(spawn), program_(std::move(program)) {}

// Collects only the openers that have already exited, so shutdown does not hang on one still
// running.
LinkOpener::~LinkOpener() { reap(false); }

LinkOpener& LinkOpener::install(Engine& engine, bool spawn) {
    // An opener that is already installed keeps its own setting; spawn counts only for a new one.
    if (LinkOpener* l = engine.system<LinkOpener>()) return *l;
    return engine.addSystem<LinkOpener>(&engine.log(), spawn);
}

std::string LinkOpener::refusal(std::string_view url) {
    if (url.empty()) return "empty address";
    if (url.front() == '-') return "address starts with '-'";
    // Unsigned, because as a negative char a byte from 0x80 up would pass for a control character.
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) return "address holds a control character";
        if (c == ' ') return "address holds a space";
        if (c >= 0x80) return "address holds a non-ASCII byte";
    }
    std::string_view rest;
    // The scheme is case-insensitive.
    auto startsWith = [&](std::string_view scheme) {
        if (url.size() < scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        // Set only on a match, so after the check below it holds what follows the scheme.
        rest = url.substr(scheme.size());
        return true;
    };
    if (!startsWith("https://") && !startsWith("http://")) return "only http and https addresses are opened";
    // With no delimiter hostEnd is npos and all of rest is the host. A rest of "/x" gives 0, hence
    // an empty host.
    size_t hostEnd = rest.find_first_of("/?#");
    std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() || host.front() == '@' || host.front() == ':') return "address has no host";
    return {};
}

bool LinkOpener::open(std::string_view url) {
    std::string why = refusal(url);
    std::string shown(url);
    // Never echo control characters into the log.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    if (!why.empty()) {
        if (log_) log_->warning("link: refused " + shown + ": " + why);
        return false;
    }
    // Recorded before anything is started, so an address stays in opened() even when its opener
    // fails to start.
    opened_.emplace_back(url);
    if (!spawn_) {
        if (log_) log_->info("link: " + shown + " (not opened: link opening is off)");
        return true;
    }
    std::string address(url);
#ifdef __EMSCRIPTEN__
    // In the browser the page opens it in a new tab (only checked addresses get here).
    EM_ASM({ Module.openLink(UTF8ToString($0)); }, address.c_str());
    if (log_) log_->info("link: opening " + shown);
    return true;
#endif
    // The argument list needs writable, null-terminated strings and a closing nullptr; a
    // string_view promises no terminator, hence the copy in address.
    std::vector<char*> argv = {program_.data(), address.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value, not errno, so strerror takes rc.
    int rc = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        if (log_) log_->warning("link: cannot start " + program_ + " for " + shown + ": " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    if (log_) log_->info("link: opening " + shown);
    return true;
}

void LinkOpener::reap(bool block) {
    for (size_t i = 0; i < children_.size();) {
        int status = 0;
        pid_t r = waitpid(children_[i], &status, block ? 0 : WNOHANG);
        // Zero comes only with WNOHANG and means the child is still running: keep it and go on.
        if (r == 0) {
            ++i;
            continue;
        }
        // An interrupted wait is tried again on the same child. Any other error drops the entry
        // just as an exit does, so waitAll() cannot loop on it forever.
        if (r < 0 && errno == EINTR) continue;
        children_.erase(children_.begin() + static_cast<long>(i));
    }
}

void LinkOpener::waitAll() { reap(true); }

LinkOpener& links(Engine& engine) { return LinkOpener::install(engine, false); }

}  // namespace eng
