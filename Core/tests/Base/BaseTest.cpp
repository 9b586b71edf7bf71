/*
 * Checks text conversion, file lookup and progress reporting with real files and threads. Progress
 * scopes nest: each takes a share of its parent, and the work done in them adds up in one status
 * object, which calls the observer and holds the cancel flag that the scopes see.
 */
#include <Base/Base_Helper.hpp>
#include <Base/Base_Parallel.hpp>
#include <Base/Base_ProgressScope.hpp>
#include <Support/TemporaryFolder.hpp>

#include <TCollection_ExtendedString.hxx>

#include <gtest/gtest.h>

using namespace orvek;
using namespace orvek::internal;

TEST(Text, ConvertsBetweenEncodings)
{
    const struct
    {
        std::string given;
        std::u16string units;
    } cases[] = {
        {"aä零😀", u"aä零😀"},
        {"a\xFFz", u"a\uFFFDz"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},           // an overlong "/"
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // a surrogate
        {"\xE9\x9B", u"\uFFFD\uFFFD"},           // cut off
    };
    for (const auto& [given, units] : cases) {
        // Each undecodable byte becomes its own U+FFFD, so the two bytes of the cut-off character
        // give two. The text is valid from then on, and the round trips below must lose nothing.
        const Base_UTF16String text = given;
        EXPECT_EQ(text.Units(), units);
        EXPECT_EQ(Base_UTF16String(text.ToUTF8()), text);
        EXPECT_EQ(Base_UTF16String(text.ToPath()), text);
        EXPECT_EQ(Base_UTF16String(text.ToExtendedString()), text);
    }
    EXPECT_EQ(Base_UTF16String(std::u16string{0xD800, u'a'}).ToUTF8(), "\uFFFDa");
}

TEST(Files, OnlyRegularFilesExist)
{
    const test::TemporaryFolder folder;
    EXPECT_TRUE(Base_Helper::FileExists(folder.Write("零件.stp", "")));
    EXPECT_FALSE(Base_Helper::FileExists(folder.Path()));
    EXPECT_FALSE(Base_Helper::FileExists(folder / "other.stp"));
}

TEST(Progress, NestedScopesOnManyThreadsAddUpToTheStage)
{
    std::vector<double> reports;
    Base_ProgressStatus status;
    // The vector has no lock, so this relies on the status calling the observer from one thread at
    // a time.
    status.SetObserver([&](double done) { reports.push_back(done); });
    status.BeginStage(0.2, 0.7);
    {
        Base_ProgressScope all(status);
        all.SetRange(0, 10);
        Base_ParallelFor(true, 10, [&](std::size_t) {
            const Base_ProgressScope one(all, 1);
            const Base_ProgressScope callee(one.Status());
            // The outer scope already holds the whole stage, so this one must add nothing to the
            // sum.
            const Base_ProgressScope withNothingLeft(status);
            for (int i = 0; i < 150; ++i) // more than its range
                const Base_ProgressScope step(callee, 1);
        });
    }
    // 1500 steps over a stage 0.5 wide give 50 reports, about one per 0.01 instead of one per
    // step.
    ASSERT_EQ(reports.size(), 50u);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_DOUBLE_EQ(reports.back(), 0.7);
}

TEST(Progress, ACancelReachesEveryCopy)
{
    Base_ProgressStatus status;
    const Base_ProgressScope root(status);
    const Base_ProgressScope child(root, 1);
    child.Status().Cancel();
    EXPECT_TRUE(status.WasCanceled() && child.WasCanceled());
    status.Resume();
    EXPECT_FALSE(child.WasCanceled());
}
