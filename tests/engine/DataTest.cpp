#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <regex>

#include <fmt/format.h>

#include "engine/data/Assets.h"
#include "engine/data/Preferences.h"
#include "engine/effects/Effect.h"
#include "engine/graphics/Animator.h"
#include "engine/text/Localization.h"
#include "support/FaultyFiles.h"
#include "support/Rig.h"

namespace soulstride {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

enum class Metal { COPPER = 1, Gold = 4 };

struct Sample {
    float share = 0.1f;
    double whole = 1;
    int count = 3;
    std::string text = "a\"b\n";
    Metal metal = Metal::Gold;
    std::map<Metal, std::vector<int>> stock{{Metal::COPPER, {1, 2}}, {Metal::Gold, {}}};
    std::optional<bool> maybe;

    void Members(Record& record) {
        record("share", share);
        record("whole", whole);
        record("count", count);
        record("text", text);
        record("metal", metal);
        record("stock", stock);
        record("maybe", maybe);
    }
};

TEST(Records, AreWrittenInTheirExactFormAndReadBack) {
    const std::string json =
        R"({"share":0.1,"whole":1.0,"count":3,"text":"a\"b\n","metal":4,"stock":{"COPPER":[1,2],"Gold":[]},"maybe":null})";
    EXPECT_EQ(ToJson(Sample{}), json);
    EXPECT_EQ(ToJson(Sample{}.stock, true), "{\n  \"COPPER\": [\n    1,\n    2\n  ],\n  \"Gold\": []\n}");

    Sample read;
    ASSERT_EQ(FromJson(R"({"count":7,"unknown":1,"metal":"COPPER","stock":{"4":[9]},"maybe":true})", read),
              std::nullopt);
    EXPECT_EQ(ToJson(read),
              R"({"share":0.1,"whole":1.0,"count":7,"text":"a\"b\n","metal":1,"stock":{"Gold":[9]},"maybe":true})");
}

TEST(Records, RefuseWhatTheirTypesCannotTake) {
    const std::pair<std::string, const char*> cases[] = {
        {"{", "parse error"},
        {"null", "expected an object"},
        {R"({"count":"3"})", "count: expected a whole number"},
        {R"({"count":3000000000})", "too large"},
        {R"({"share":"NaN"})", "share"},
        {R"({"share":1e39})", "too large"},
        {R"({"metal":2})", "unknown value"},
        {R"({"stock":{"Gold":[1,null]}})", "stock.Gold.1"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [json, complaint] : cases) {
        Sample sample;
        EXPECT_THAT(FromJson(json, sample).value_or("accepted"), HasSubstr(complaint));
    }
}

TEST(Records, NoteWhatTheyLeaveOfAReadableText) {
    const std::pair<std::string, std::string> cases[] = {
        {ToJson(Sample{}), ""},
        {R"({"share":0.1,"whole":1.0,"count":3,"text":null,"metal":4,"stock":{},"maybe":null})", "text is null"},
        {R"({"share":0.1,"whole":1.0,"count":3,"text":"","metal":4,"stock":{}})", "maybe is missing"},
        {R"({"share":0.1,"whole":1.0,"count":3,"text":"","metal":4,"stock":{},"maybe":null,"maybee":1})",
         "maybee is unknown"},
        {R"({"stock":{},"maybe":null,"share":0.1,"whole":1.0,"count":3,"metal":4,"txt":""})",
         "text is missing; txt is unknown"},
    };
    for (const auto& [json, left] : cases) {
        Sample sample;
        Untaken untaken;
        ASSERT_EQ(FromJson(json, sample, untaken), std::nullopt) << json;
        EXPECT_EQ(untaken.Summary(), left) << json;
    }
    Untaken many;
    for (int i = 0; i < 7; ++i) {
        many.Note("x");
    }
    EXPECT_EQ(many.Summary(), "x; x; x; x; x; and 2 more");
}

TEST(Records, TakeObjectsOfAnySizeAndKeepTheLastOfARepeatedKey) {
    std::string json = "{";
    constexpr int KEYS = 200'000;
    for (int i = 0; i < KEYS; ++i) {
        json += fmt::format("\"{}\":{},", i % 10 == 9 ? i - 9 : i, i);
    }
    json.back() = '}';
    std::map<int, int> read;
    ASSERT_EQ(FromJson(json, read), std::nullopt);
    EXPECT_EQ(read.size(), KEYS - KEYS / 10);
    EXPECT_EQ(read.at(0), 9);
    EXPECT_EQ(read.at(KEYS - 2), KEYS - 2);

    Sample sample;
    Untaken untaken;
    EXPECT_EQ(FromJson(json, sample, untaken), std::nullopt);
    EXPECT_EQ(untaken.Count(), KEYS - KEYS / 10 + 7);
}

TEST(PreferenceStore, SurvivesARestartAndKeepsAnUnreadableFile) {
    Rig rig(Rig::Start::EMPTY);
    Preferences().SetFloat("volume", 0.3f);
    rig.Quit();
    rig.Launch(Rig::Start::EMPTY);
    EXPECT_EQ(Preferences().GetFloat("volume", 1), 0.3f);

    rig.Quit();
    std::ofstream(rig.DataFolder() / "preferences.json") << "{broken";
    rig.Launch(Rig::Start::EMPTY);
    Preferences().SetInt("fresh", 1);
    rig.Quit();
    EXPECT_EQ(rig.Errors().size(), 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(rig.DataFolder()), {}), 2);
}

TEST(PreferenceStore, AFailedWriteIsToldOnceAndTriedAgainWithTheNextFlush) {
    FaultyFiles files;
    Rig rig(Rig::Options{.start = Rig::Start::EMPTY, .files = &files});
    files.fault = FaultyFiles::Fault::WRITE;
    for (int value = 0; value < 3; ++value) {
        Preferences().SetInt("value", value);
        Preferences().Flush();
    }
    EXPECT_EQ(rig.Errors().size(), 1u);
    files.fault = FaultyFiles::Fault::NONE;
    Preferences().Flush();
    EXPECT_NE(files.Read(rig.DataFolder() / "preferences.json").text.find("\"value\": \"2\""), std::string::npos);
}

TEST(ShippedData, EveryEffectLoadsAndEveryAnimationFitsItsFigure) {
    Rig rig(Rig::Start::EMPTY);
    EXPECT_FALSE(Assets().LoadAll<EffectSequence>("effects").empty());
    EXPECT_FALSE(Assets().LoadAll<ParticleStyle>("particles").empty());
    for (const std::string& path : Assets().List("animations")) {
        for (const auto& [name, state] : Assets().Load<AnimationSet>(path).states) {
            for (const auto& [part, track] : state.tracks) {
                // Looked up only when a part is named: an animation of nothing but events has no figure.
                const auto parts = [&path]() -> const auto& {
                    return Art().FindSheet("figures" + path.substr(path.find('/'))).sprites;
                };
                EXPECT_TRUE(part == "root" || std::ranges::count(parts(), part, &SpriteInfo::id)) << path << part;
            }
        }
    }
    EXPECT_THAT(rig.Errors(), IsEmpty());
}

TEST(ShippedData, BothLanguagesHaveTheSameTextsWithTheSameArguments) {
    Rig rig(Rig::Start::EMPTY);
    const auto outline = [](const std::string& locale) {
        const std::regex argument(R"(\{([^:}]+))");
        std::set<std::string> entries;
        for (const auto& [name, table] : Texts().AllLocales().at(locale)) {
            for (const auto& [key, text] : table) {
                entries.insert(name + ": " + key);
                for (std::sregex_iterator match(text.begin(), text.end(), argument), end; match != end; ++match) {
                    entries.insert(name + ": " + key + " takes " + match->str(1));
                }
            }
        }
        return entries;
    };
    std::vector<std::string> inOneOnly;
    std::ranges::set_symmetric_difference(outline("en"), outline("de"), std::back_inserter(inOneOnly));
    EXPECT_THAT(inOneOnly, IsEmpty());
    for (const Rig::LogLine& line : rig.log) {
        ADD_FAILURE() << line.text;
    }
}

}  // namespace
}  // namespace soulstride
