#include "common/console_printer.h"
#include "common/file_printer.h"

#include <gmock/gmock.h>

#include <array>
#include <pty.h>
#include <sstream>
#include <thread>
#include <unistd.h>

using namespace kiv_log;
using testing::MatchesRegex;

namespace {

class FileLog : public testing::Test {
protected:
    ~FileLog() override { std::remove(file_.c_str()); }

    std::string written() const
    {
        return (std::ostringstream() << std::ifstream(file_).rdbuf()).str();
    }

    const std::string file_ = testing::TempDir() + "tolvar-log-" + std::to_string(getpid());
    FilePrinter printer_{file_, FilePrinter::kEveryLevel};
};

TEST_F(FileLog, LinesReachEveryPrinterAtOnceAsUtf8AndAllButStatusLinesAreStamped)
{
    FilePrinter unwritable("/no/such/folder/log", FilePrinter::kEveryLevel);
    {
        Log log;
        log.addPrinter(&unwritable);
        log.addPrinter(&printer_);
        logLevel2(Log::instance(), L"错误 %d: %ls\n", 5, L"é𝄞");
        logLevel5(Log::instance(), L"status\n");
    }
    logLevel1(Log::instance(), L"The log is gone.\n");
    EXPECT_THAT(written(),
                MatchesRegex("[0-9]{4}(-[0-9]{2}){2} [0-9]{2}(:[0-9]{2}){2} 错误 5: é𝄞\nstatus\n"));
}

TEST_F(FileLog, ANewPrinterEmptiesTheFileAndKeepsToItsLevel)
{
    printer_.print(kProgress, L"", L"from an earlier run");
    FilePrinter failures(file_, kFailure);
    for (int level = kProgress; level <= kStatusLine; ++level)
        failures.print(level, L"at ", std::to_wstring(level));
    EXPECT_EQ(written(), "at 2");
}

TEST_F(FileLog, ALongLineIsCutButNeverInsideACharacter)
{
    Log log;
    log.addPrinter(&printer_);
    logLevel5(&log, L"%ls", std::wstring(5000, L'a').c_str());
    logLevel5(&log, L"%ls错", std::wstring(1021, L'b').c_str());
    EXPECT_EQ(written(), std::string(1023, 'a') + std::string(1021, 'b'));
}

TEST_F(FileLog, LinesFromSeveralThreadsStayWhole)
{
    {
        std::vector<std::jthread> threads;
        for (const wchar_t letter : {L'a', L'b', L'c', L'd'}) {
            threads.emplace_back([this, letter] {
                for (int i = 0; i < 500; ++i)
                    printer_.print(kProgress, {letter}, std::wstring(60, letter) + L'\n');
            });
        }
    }
    std::istringstream lines(written());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        ASSERT_EQ(line, std::string(61, line[0]));
    EXPECT_EQ(count, 2000);
}

// What `print` sends while standard output is a terminal of 80 by 24.
template <typename Print>
std::string onTerminal(Print print)
{
    int screen = -1;
    int terminal = -1;
    winsize size{.ws_row = 24, .ws_col = 80};
    EXPECT_EQ(openpty(&screen, &terminal, nullptr, nullptr, &size), 0);
    std::fflush(stdout);
    const int output = dup(STDOUT_FILENO);
    dup2(terminal, STDOUT_FILENO);
    {
        ConsolePrinter printer(false);
        print(printer);
    }
    dup2(output, STDOUT_FILENO);
    close(output);
    close(terminal);

    std::string shown;
    std::array<char, 256> piece{};
    for (ssize_t count = 0; (count = read(screen, piece.data(), piece.size())) > 0;)
        shown.append(piece.data(), count);
    close(screen);
    return shown;
}

TEST(ConsoleLog, WidensTheTerminalAndColoursEachLevel)
{
    const std::string shown = onTerminal([](Printer& printer) {
        for (const int level : {1, 2, 3, 4, 9})
            printer.print(level, L"stamp", L"错");
    });
    EXPECT_EQ(shown, "\033[8;24;160t\033[92m错\033[0m\033[91m错\033[0m\033[95m错\033[0m"
                     "\033[93m错\033[0m\033[95m错\033[0m");
}

TEST(ConsoleLog, StatusLinesGoRoundFortyRowsAndLeaveTheCursorAlone)
{
    const std::string shown = onTerminal([](Printer& printer) {
        for (int line = 1; line <= 41; ++line)
            printer.print(kStatusLine, L"", std::to_wstring(line));
    });
    EXPECT_THAT(shown, testing::EndsWith("\0337\033[40;101H\033[92m40\033[0m\0338"
                                         "\0337\033[1;101H\033[92m41\033[0m\0338"));
}

TEST(ConsoleLog, RedirectedOutputIsPlainAndTextCannotSteerATerminal)
{
    testing::internal::CaptureStdout();
    ConsolePrinter(false).print(kDeviceText, L"", L"\033[2J\x9BH°\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "?[2J?H°\n");
}

} // namespace
