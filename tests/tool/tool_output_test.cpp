/*
 * Checks the beamform tool's output by running requests into a string buffer and splitting the
 * text into lines. One test replays the scan cycle on an engine with a recording port and checks
 * that each CSV row matches the recorded call at the same position, field by field. The other
 * tests check how numbers are printed, that cycles repeat the stream under one header, and the
 * summary's layout.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <memory>
#include <sstream>

#include "engine/beamforming_engine.h"
#include "engine/recording_port.h"
#include "io/text_output.h"
#include "tools/beamform/csv_port.h"
#include "tools/beamform/tool_run.h"

namespace {

// A trailing newline adds no empty line, so the row count equals the newline count.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

ToolRequest request(bool scan) {
    ToolRequest r;
    r.scan = scan;
    return r;
}

std::string runRequest(const ToolRequest& r) {
    StringOutput out;
    ::runRequest(r, out);
    return out.text();
}

constexpr bool kManual = false;
constexpr bool kScan = true;

// The CSV must carry the engine's stream call for call and number for number.
TEST(ToolOutput, CsvIsTheEngineStreamExactly) {
    ToolRequest r = request(kScan);
    r.setup.target = 30;
    r.setup.jammer = 35;
    r.setup.settings.windowOn = true;
    const auto rows = lines(runRequest(r));

    auto engine = std::make_unique<BeamformingEngine>();
    engine->selected = {5, 7, 6};
    RecordingPort port;
    engine->scanCycle(r.setup.settings, port);

    // The header adds the one extra row, and each call then sits at row i + 1.
    ASSERT_EQ(rows.size(), port.calls.size() + 1);
    EXPECT_EQ(rows[0], "op,chart,channel,x,y");
    EXPECT_EQ(rows[1], "clear,iXYPlot1,0,,");
    for (std::size_t i = 0; i < port.calls.size(); ++i) {
        const ChartCall& c = port.calls[i];
        std::istringstream fields(rows[i + 1]);
        std::string op, chart, channel, x, y;
        std::getline(fields, op, ',');
        std::getline(fields, chart, ',');
        std::getline(fields, channel, ',');
        std::getline(fields, x, ',');
        std::getline(fields, y, ',');
        ASSERT_EQ(op, c.op == ChartCall::Op::Add ? "add" : "clear") << rows[i + 1];
        ASSERT_EQ(chart, csvChartName(c.chart));
        ASSERT_EQ(channel, std::to_string(c.channel));
        // Clear rows leave x and y empty, so only add rows have numbers to parse.
        if (c.op == ChartCall::Op::Clear) continue;
        double xr = 0, yr = 0;
        std::from_chars(x.data(), x.data() + x.size(), xr);
        std::from_chars(y.data(), y.data() + y.size(), yr);
        // Exact equality holds only if the CSV prints each double in text that parses back to the
        // same value.
        ASSERT_EQ(xr, c.x) << rows[i + 1];
        ASSERT_EQ(yr, c.y) << rows[i + 1];
    }
}

TEST(ToolOutput, NumbersAreShortest) {
    const auto rows = lines(runRequest(request(kManual)));
    // Beam 1's point at bin 32 is a null (-80), at bin 0 its peak.
    EXPECT_EQ(rows[1 + 18 + 64], "add,iXYPlot1,0,0,-3.010299956639811");
    EXPECT_EQ(rows[1 + 18 + 64 + 2], "add,iXYPlot1,0,32,-80");
}

TEST(ToolOutput, CyclesRepeatTheStream) {
    ToolRequest r = request(kManual);
    const auto one = lines(runRequest(r));
    r.cycles = 3;
    const auto three = lines(runRequest(r));
    // The header appears once: with N rows per cycle, for example N = 5, three cycles give 3 × 5 +
    // 1 = 16 lines.
    ASSERT_EQ(three.size(), 3 * (one.size() - 1) + 1);
    for (std::size_t i = 1; i < one.size(); ++i)
        EXPECT_EQ(three[i + 2 * (one.size() - 1)], one[i]);
}

TEST(ToolOutput, SummaryListsShownBeamsWithPeakAndAngle) {
    ToolRequest r = request(kScan);
    r.summary = true;
    r.setup.target = 30;
    r.setup.jammer = 35;
    const auto rows = lines(runRequest(r));
    // Six lines: the title, a line at index 1, one line per shown beam and the envelope line.
    ASSERT_EQ(rows.size(), 6u) << runRequest(r);
    EXPECT_EQ(rows[0], "scan cycle, beams 6..8 shown");
    EXPECT_EQ(rows[2], "   6    -3.0103   160       18.210");
    // Beam 7 has no peak above the floor, so its bin and angle print as dashes.
    EXPECT_EQ(rows[3], "   7      floor     -            -");
    EXPECT_EQ(rows[4], "   8    -3.0103   224       25.944");
    EXPECT_EQ(rows[5], "envelope over bins 0..511: -80.0000 .. -3.0103 dB");
}

}  // namespace
