#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace eng {

class Engine;
class Log;

// Opens web and store addresses outside the game with the desktop's opener
// ("xdg-open"), started through posix_spawnp with an argument list, never a shell: the
// address reaches the opener as one argument, whatever characters it holds.
//
// Only "http://" and "https://" addresses with a host are opened. Anything else, an
// address starting with '-' (it would read as an option), or one with control
// characters, spaces or non-ASCII bytes is refused with a log line.
//
// With spawning off (headless runs and tests) an accepted address is recorded and
// logged but nothing is started. Children are reaped without blocking each frame.
class LinkOpener : public EngineSystem {
public:
    explicit LinkOpener(Log* log = nullptr, bool spawn = false, std::string program = "xdg-open");
    ~LinkOpener() override;

    static LinkOpener& install(Engine& engine, bool spawn);

    // True when the address was accepted (and, with spawning on, the opener started).
    bool open(std::string_view url);
    // Why an address is refused, or empty when it may be opened.
    static std::string refusal(std::string_view url);

    // Accepted addresses, in order.
    const std::vector<std::string>& opened() const { return opened_; }
    bool spawning() const { return spawn_; }
    void setSpawning(bool on) { spawn_ = on; }
    void setProgram(std::string program) { program_ = std::move(program); }
    // Waits for every started opener to exit (tests; shutdown).
    void waitAll();

    void endFrame() override { reap(false); }

private:
    void reap(bool block);

    Log* log_;
    bool spawn_;
    std::string program_;
    std::vector<std::string> opened_;
    std::vector<int> children_;
};

// The engine's link opener (installPlatform adds it; without it, one that only records).
LinkOpener& links(Engine& engine);

}  // namespace eng
