/*
 * Runs generated scripts in node and hands the outcome back to the tests as text. The syntax check
 * and the value reader both write the script into a temporary folder, start node through a shell
 * pipe and judge the captured output, not the exit status. Each value travels as one line of hex,
 * so line feeds, quotes and non-ASCII characters inside it cannot disturb the split into lines.
 */
#include "publish/scripts/ScriptNode.h"

#include "support/TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <sys/wait.h>

namespace kvtest {
namespace {
std::string Run(const std::string& command) {
    return RunCommand(command).second;
}

std::string Unhex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return out;
}
} // namespace

std::pair<int, std::string> RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, output};
    }
    char buffer[4096];
    size_t n = 0;
    // The pipe is read to its end before pclose, which waits for the command and gives its status.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

bool HaveNode() {
    return std::system("node --version >/dev/null 2>&1") == 0;
}

std::string NodeCheckError(const CString& script) {
    TempDir dir;
    dir.Write("script.js", script.ToUtf8());
    const std::string path = (dir.path() / "script.js").string();
    // The marker is echoed only when node succeeds, which stands in for the exit status that Run
    // drops.
    const std::string out = Run("node --check '" + path + "' 2>&1 && echo KV-OK");
    return out.find("KV-OK") != std::string::npos ? std::string() : out;
}

std::vector<std::string> NodeValues(const CString& script, const std::vector<std::string>& expressions) {
    TempDir dir;
    std::string text = "var document;\n" + script.ToUtf8() + "\n";
    for (const std::string& e : expressions) {
        // String() makes numbers, booleans and undefined readable in the same way as texts.
        text += "console.log(Buffer.from(String(" + e + "), 'utf8').toString('hex'));\n";
    }
    dir.Write("run.js", text);
    const std::string out = Run("node '" + (dir.path() / "run.js").string() + "' 2>&1");
    std::vector<std::string> values;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) {
            end = out.size();
        }
        const std::string line = out.substr(start, end - start);
        // Error output is merged into the same stream, so any character that is not a hex digit
        // means that node complained. The whole output then comes back as the only entry. An empty
        // line is a valid empty value.
        if (line.find_first_not_of("0123456789abcdef") != std::string::npos) {
            return {"node failed: " + out};
        }
        values.push_back(Unhex(line));
        start = end + 1;
    }
    return values;
}
} // namespace kvtest
