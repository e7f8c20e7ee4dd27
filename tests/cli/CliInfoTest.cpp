/*
 * Runs the info command on small MFER files built with CMferWriter and checks its report: the JSON
 * form requested with --json, or the plain text left in m_out, with errors read from m_err.
 * InfoJson wraps the usual write, run and parse sequence for cases that expect success. The cases
 * cover settings carried from one frame into the next, per-channel details and events, a decode
 * failure located by byte, the text report, and Shift-JIS manufacturer text under an ASCII code
 * item.
 */
#include "CliTestFixture.h"

#include "cli/CInfoCommand.h"
#include "mfer/MferVocabulary.h"

#include <QJsonArray>

namespace {

class CliInfoTest : public CliTest {
protected:
    // Checks the exit code with EXPECT rather than ASSERT, so a failed run still returns whatever
    // Json() parses and the caller's own checks report the details; m_err is printed on failure.
    QJsonObject InfoJson(const CMferWriter& writer) {
        EXPECT_EQ(Run(CInfoCommand::Run, {Write("f.mwf", writer), "--json"}), 0) << m_err;
        return Json();
    }
};

TEST_F(CliInfoTest, InheritanceAcrossTwoFrames) {
    CMferWriter w;
    // The first frame sets every value the second inherits. 500 Hz becomes the 2000 µs interval,
    // and the expected 2500 matches 25 × 10^-7 V expressed in nanovolts.
    w.WaveformType(1).Channels(2).SamplingRateHz(500).Resolution(0, -7, 25).Sequences(1).Text(
        23, "Acme^ECG-9^2.1^SN7");
    w.ChannelBlock(1, [](CMferWriter& c) { c.LeadCode(2); }).Waveform16({1, 2});
    // The second frame changes only its sequence count, so everything else it reports must come
    // from the first.
    w.Sequences(2).Waveform16({3, 4, 5, 6});
    const QJsonObject info = InfoJson(w);
    const QJsonArray frames = info["frames"].toArray();
    ASSERT_EQ(frames.size(), 2);
    const QJsonObject second = frames[1].toObject();
    EXPECT_EQ(second["waveformType"].toInt(), 1);
    EXPECT_EQ(second["samplingInterval"].toInt(), 2000);
    EXPECT_EQ(second["resolution"].toInt(), 2500);
    EXPECT_EQ(second["sequences"].toInt(), 2);
    // The model is the second caret-separated field of tag 23, which was written in the first
    // frame.
    EXPECT_EQ(second["manufacturerFields"].toObject()["model"].toString(), "ECG-9");
    // The second frame has no channel blocks: its channels take its own set, lead code 0.
    const QJsonArray channels = second["channels"].toArray();
    ASSERT_EQ(channels.size(), 2);
    EXPECT_EQ(channels[1].toObject()["leadCode"].toInt(), 0);
    // With lead code 0 the label falls back to the channel index, while the first frame's lead
    // code 2 is labelled II.
    EXPECT_EQ(channels[1].toObject()["label"].toString(), "CH:1");
    EXPECT_EQ(frames[0].toObject()["channels"].toArray()[1].toObject()["label"].toString(), "II");
    // The root reports the last sequence count written, 2, not the first frame's 1.
    EXPECT_EQ(info["root"].toObject()["sequences"].toInt(), 2);
    EXPECT_TRUE(info["loaded"].toBool());
    EXPECT_TRUE(info["error"].isNull());
}

TEST_F(CliInfoTest, ChannelDetailsAndEvents) {
    CMferWriter w;
    w.ByteOrder(true)
        .Channels(1)
        .BlockLength(2)
        .Encoding(1)
        .UInt(MFER_TAG_OFFSET, 100, 2)
        .UInt(MFER_TAG_NULL_VALUE, 0x8000, 2);
    // Under encoding 1, six bytes give six samples, and a block length of 2 makes the 3 sequences
    // expected below. Events keep their written order.
    w.Event(136, 250).Event(860, 500).WaveformBytes({1, 2, 3, 4, 5, 6});
    const QJsonObject frame = InfoJson(w)["frames"].toArray()[0].toObject();
    EXPECT_EQ(frame["byteOrder"].toInt(), 1);
    const QJsonObject channel = frame["channels"].toArray()[0].toObject();
    EXPECT_EQ(channel["blockLength"].toInt(), 2);
    EXPECT_EQ(channel["encoding"].toInt(), 1);
    EXPECT_EQ(channel["offset"].toInt(), 100);
    EXPECT_EQ(channel["nullValue"].toInt(), 0x8000);
    EXPECT_EQ(channel["sequences"].toInt(), 3);
    EXPECT_EQ(channel["samples"].toInt(), 6);
    const QJsonArray events = frame["events"].toArray();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[1].toObject()["code"].toInt(), 860);
    EXPECT_EQ(events[1].toObject()["position"].toInt(), 500);
}

TEST_F(CliInfoTest, UndecodableFileReportsWhereItFailed) {
    CMferWriter w;
    w.Channels(1).Raw({0x16, 0x00}).Waveform16({1});
    // A failed decode exits with 1 but still prints a JSON report, with loaded false and an error
    // ending in the byte position. Standard error carries the format message with the same
    // position.
    EXPECT_EQ(Run(CInfoCommand::Run, {Write("bad.mwf", w), "--json"}), 1);
    const QJsonObject info = Json();
    EXPECT_FALSE(info["loaded"].toBool());
    EXPECT_TRUE(info["error"].toString().endsWith(QStringLiteral("(6 バイト目)")));
    EXPECT_NE(m_err.find("ファイルフォーマットが異常です"), std::string::npos);
    EXPECT_NE(m_err.find("(6 バイト目)"), std::string::npos);
}

TEST_F(CliInfoTest, TextReportForPeople) {
    CMferWriter w;
    w.WaveformType(1)
        .Channels(1)
        .SamplingRateHz(500)
        .Text(MFER_TAG_CHAR_CODE, "SJIS")
        .Text(MFER_TAG_PATIENT_ID_ALT, "\x8a\xb3\x8e\xd2")
        .Text(MFER_TAG_MANUFACTURER, "Acme^ECG-9")
        .MeasurementTime(2026, 3, 4, 5, 6, 7);
    w.ChannelBlock(0, [](CMferWriter& c) { c.LeadCode(64); }).Event(920, 12).Waveform16({1, 2, 3});
    // Without --json the report is text in m_out.
    ASSERT_EQ(Run(CInfoCommand::Run, {Write("f.mwf", w)}), 0) << m_err;
    // Each fragment is checked on its own, so a failure names the one that is missing. With no
    // byte-order item the report says big-endian, and lead code 64 is shown as aVF.
    for (const char* pszExpected :
         {"2000 µs (500 Hz)", "big-endian", "患者", "maker \"Acme\", model \"ECG-9\"",
          "2026-03-04T05:06:07.000", "aVF", "Events: 1", "code 920 (S) at sample 12"})
        EXPECT_NE(m_out.find(pszExpected), std::string::npos) << pszExpected << "\n" << m_out;
}

// The same text and the same six fields as the information dialog, whatever the code item says.
TEST_F(CliInfoTest, ShiftJisUnderAsciiAndTheSixManufacturerFields) {
    CMferWriter w;
    w.Text(MFER_TAG_CHAR_CODE, "ASCII")
        .Text(MFER_TAG_MANUFACTURER, "\x93\xfa\x96\x7b\x8c\xf5\x93\x64^m^v^s^f^c^7th")
        .Waveform16({1});
    ASSERT_EQ(Run(CInfoCommand::Run, {Write("f.mwf", w), "--json"}), 0) << m_err;
    // The maker is decoded from the Shift-JIS bytes despite the ASCII code item. The comment is
    // the sixth field, so the seventh part belongs to no field.
    const QJsonObject fields = Json()["root"].toObject()["manufacturerFields"].toObject();
    EXPECT_EQ(fields["maker"].toString(), QStringLiteral("日本光電"));
    EXPECT_EQ(fields["comment"].toString(), QStringLiteral("c"));
    // The whole manufacturer text is kept, decoded, with all seven parts.
    EXPECT_EQ(Json()["root"].toObject()["manufacturer"].toString(), QStringLiteral("日本光電^m^v^s^f^c^7th"));
}

} // namespace
