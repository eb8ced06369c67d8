/*
 * Gives a test its own place on disk for the lifetime of one object, with helpers that write and
 * read whole files as unchanged bytes.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh folder under the system's temp folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer and not
        // a temporary path.
        std::string pattern = (std::filesystem::temp_directory_path() / "sandbox-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // With an error code remove_all reports failure instead of throwing, which would end the
        // program from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path path_;
};
