// A libFuzzer target that takes bytes through parsing, conversion and writing. scripts/fuzz.sh runs it.

#include <ModelData/ModelData_Model.hpp>
#include <STEP/STEP_Reader.hpp>
#include <STEP/STEP_Writer.hpp>

#include <algorithm>
#include <random>
#include <sstream>

using namespace orvek;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace {

//! Changes whole tokens. Changing bytes mostly makes a record malformed, and then no converter ever sees it.
class TokenMutator
{
public:
    TokenMutator(std::string& text, unsigned seed) : myText(text), myRandom(seed) {}

    void Mutate()
    {
        switch (Below(8)) {
        case 0:
        case 1:
            // Both tokens are found before the text changes, and the source is copied because
            // Replace overwrites the buffer it points into. For example, (#12,#7) can become
            // (#7,#7).
            return Replace(Reference(), Copy(Reference()));
        case 2:
            return Replace(Reference(), Pick({"$", "#0"}));
        case 3:
            return Replace(Number(), Copy(Number()));
        case 4:
            return Replace(Number(),
                           Pick({"0.", "-1", "1", "2", "26", "-5.", "1.E-7", "1.E-12", "1.E-308", "1.E6", "1.E11",
                                 "1.E100", "-1.E308", "2147483647", "3.14159265358979", "6.28318530717959"}));
        case 5:
            return Replace(Keyword(), Copy(Keyword()));
        case 6:
            return Replace(Enumerator(), Pick({"T", "F", "U", "NONSENSE"}));
        default:
            return Replace(InnermostList(), Below(2) ? Copy(InnermostList()) : Pick({"", "$", "0.", "0.,0.,0."}));
        }
    }

private:
    static constexpr const char* kDigits = "0123456789";
    static constexpr const char* kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";

    // The limit must not be zero. Token passes the text's size, which is why
    // LLVMFuzzerCustomMutator keeps empty input away from this class.
    std::size_t Below(std::size_t limit) { return myRandom() % limit; }
    std::string Pick(std::initializer_list<const char*> texts) { return texts.begin()[Below(texts.size())]; }
    static std::string Copy(std::string_view token) { return std::string(token); }

    //! The run of `body` characters after some `lead` character, with one of `ends` after it. Empty if none turns up.
    std::string_view Token(std::string_view lead, std::string_view body, std::string_view ends)
    {
        constexpr int kAttempts = 50;
        const std::string_view text = myText;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            // The search starts at a random position and doesn't wrap, so a start past the last
            // lead character fails and the next attempt draws another. In (#12, #7) a start at 2
            // finds the comma at 4, skips the space and yields #7 from position 6. An npos carries
            // through the later searches and fails the test below.
            const std::size_t before = text.find_first_of(lead, Below(text.size()));
            const std::size_t begin = before == text.npos ? before : text.find_first_not_of(' ', before + 1);
            const std::size_t end = text.find_first_not_of(body, begin);
            // Demanding an end character rejects part of a longer token: 12 is not taken from
            // (12X).
            if (end != text.npos && end > begin && ends.find(text[end]) != ends.npos)
                return text.substr(begin, end - begin);
        }
        return {};
    }

    std::string_view Reference() { return Token("(,", std::string("#") + kDigits, ",) "); }
    std::string_view Number() { return Token("(,", std::string(".E+-") + kDigits, ",) "); }
    std::string_view Keyword() { return Token("=", kNameCharacters, "( "); }
    std::string_view Enumerator() { return Token(".", kNameCharacters, "."); }
    // The body has no parentheses, so a list that holds another is passed over: ((1.,2.),3.) can
    // yield 1.,2. but not the whole.
    std::string_view InnermostList() { return Token("(", std::string("#,.E+- \r\n") + kDigits, ")"); }

    void Replace(std::string_view token, const std::string& replacement)
    {
        // The offset is a pointer difference, so the token must view myText's present buffer. An
        // edit can leave earlier views stale, so tokens have to be found anew after a Replace. An
        // empty token means none was found, and the text stays as it is.
        if (!token.empty())
            myText.replace(static_cast<std::size_t>(token.data() - myText.data()), token.size(), replacement);
    }

    std::string& myText;
    std::minstd_rand myRandom;
};

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed)
{
    constexpr unsigned kOneInHowManyByBytes = 8;
    // One seed in eight goes to libFuzzer's byte mutation, as does empty input, which has no token
    // to change.
    if (size == 0 || seed % kOneInHowManyByBytes == 0)
        return LLVMFuzzerMutate(data, size, capacity);

    std::string text(data, data + size);
    TokenMutator(text, seed).Mutate();
    // A result too big for the buffer is dropped: data hasn't been touched yet, so the old size
    // still describes it.
    if (text.size() > capacity)
        return size;
    std::copy(text.begin(), text.end(), data);
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Serial, so that coverage repeats. The input's length picks the other options.
    std::istringstream input(std::string(data, data + size));
    STEP_Reader reader;
    reader.Parameters().Parallel() = false;
    // The two low bits of the size give four combinations: 5 asks for All without p-curves, 6
    // keeps the default type and writes p-curves, 7 does both.
    if (size & 1)
        reader.Parameters().PreferredBRepRepresentationType() = STEP_ReaderParameters::All;
    ModelData_Model model;
    if (!reader.ReadFile(input) || !reader.Transfer(model))
        return 0;

    std::ostringstream output;
    STEP_Writer writer;
    writer.Parameters().Parallel() = false;
    writer.Parameters().WritePCurves() = size & 2;
    // A refused write is as ordinary an outcome as a refused read, so the results are not
    // reported; libFuzzer watches for crashes.
    if (writer.Transfer(model))
        writer.WriteFile(output);
    return 0;
}
