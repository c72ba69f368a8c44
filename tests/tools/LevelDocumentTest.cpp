#include "LevelDocument.h"
#include "LevelFormat.h"
#include "RegularFile.h"
#include "StartupResources.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <string>
#include <vector>

namespace {

const std::string HEADER(LevelFormat::HEADER_LINES, '\n');
// A floor and a button that opens a door, lines 25 to 41.
const std::string BODY = "eol\nspawn 5,18\nfin 70,18\n"
                         "horizontal\nhlength 80\nhpos 0,21\neoh\n"
                         "button\nbpos 30,20\nbtime 60\nbtrigs 1\nptrig 50,16\neob\n"
                         "moving\nmlength 4\nminvis 0\nmtriggers 1\nmpos 50,16\neom";

std::string read(const std::string& path) {
    std::string bytes, reason;
    EXPECT_TRUE(RegularFile::read(path, bytes, reason)) << path << ": " << reason;
    return bytes;
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> files;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') files.push_back(folder + "/" + entry->d_name);
        closedir(dir);
    }
    return files;
}

TEST(LevelDocument, EveryShippedLevelWritesBackItsOwnBytes) {
    int same = 0;
    for (const char* level : StartupResources::LEVELS) {
        const std::string bytes = read(level);
        ASSERT_FALSE(bytes.empty()) << level;
        const LevelDocument document = LevelDocument::parse(bytes);
        EXPECT_EQ(document.text(), bytes) << level;
        same += document.text() == bytes ? 1 : 0;
        for (const LevelRecord& record : document.records)
            EXPECT_TRUE(record.understood) << level << ": " << record.keyword << ": " << record.note;
    }
    EXPECT_EQ(same, StartupResources::LEVEL_COUNT);
}

TEST(LevelDocument, EveryFuzzCorpusInputWritesBackItsOwnBytes) {
    const std::vector<std::string> inputs = filesIn(std::string(QUILLON_SOURCE_DIR) + "/fuzz/corpus/level");
    ASSERT_GE(inputs.size(), 50u);
    for (const std::string& input : inputs) {
        const std::string bytes = read(input);
        EXPECT_EQ(LevelDocument::parse(bytes).text(), bytes) << input;
    }
}

struct OddFile {
    const char* name;
    std::string bytes;
};

void PrintTo(const OddFile& odd, std::ostream* out) {
    *out << odd.name;
}

class LevelDocumentOddFiles : public testing::TestWithParam<OddFile> {};

TEST_P(LevelDocumentOddFiles, WriteBackTheirOwnBytes) {
    EXPECT_EQ(LevelDocument::parse(GetParam().bytes).text(), GetParam().bytes);
}

std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelDocumentOddFiles,
    testing::Values(
        OddFile{"Empty", ""}, OddFile{"OneLineFeed", "\n"}, OddFile{"ShortHeader", "a\nb\nc"},
        OddFile{"NoEol", HEADER + "lol\nspawn 1,1\n"}, OddFile{"EolAlone", HEADER + "eol"},
        OddFile{"SpawnOnly", HEADER + "eol\nspawn 3,4\n"}, OddFile{"FinalLineFeed", HEADER + BODY + "\n"},
        OddFile{"CrLf", crlf(HEADER + BODY)}, OddFile{"CrLfFinal", crlf(HEADER + BODY + "\n")},
        OddFile{"MixedEnds", HEADER + "eol\r\nspawn 5,18\nfin 7,7\r\ncube\ncpos 3,3\r\neoc"},
        OddFile{"CarriageReturnAtTheEnd", HEADER + BODY + "\r"},
        OddFile{"BlankLinesBetween", HEADER + "eol\nspawn 1,1\nfin 2,2\n\n\ncube\ncpos 3,3\neoc\n\n"},
        OddFile{"UnknownRecord",
                HEADER + "eol\nspawn 1,1\nfin 2,2\ncubes\ncpos 3,3\neoc\ncube\ncpos 3,3\neoc"},
        OddFile{"Separators", HEADER + "eol\nspawn:5,20\nfin=1, 2\ncube\ncpos\t3,3\neoc"},
        OddFile{"TruncatedRecord", HEADER + BODY + "\nbutton\nbpos 1,1\nbtrigs 3\nptrig 2,2"},
        OddFile{"SwallowedKeyword",
                HEADER + "eol\nspawn 1,1\nfin 2,2\ncube\ncpos 3,3\nhorizontal\nhlength 4\nhpos 1,1\neoh"}),
    [](const testing::TestParamInfo<OddFile>& info) { return std::string(info.param.name); });

} // namespace
