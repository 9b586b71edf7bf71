/*
 * Parses a Part 21 file in two parallel passes with serial steps between them. The text is split
 * into statements and these are grouped into chunks. The first pass creates an empty entity for
 * each record with a known class; then the data sections are collected, repeated numbers are
 * rejected and the entities go to the parser. The second pass fills them, finding references
 * through the instance index. Each chunk has its own context, so threads share no lists of
 * problems, and these are merged at the end.
 */
#include <P21RM/P21RM_BaseParser.hpp>

#include <Base/Base_Logger.hpp>
#include <Base/Base_Parallel.hpp>
#include <Base/Base_ProgressScope.hpp>
#include <Base/Base_RWInfo.hpp>
#include <P21RM/P21RM_Lexer.hpp>
#include <P21RM/P21RM_ParserHelper.hpp>

#include <algorithm>
#include <charconv>

namespace orvek::internal {
namespace {

using P21RM_Lexer::Statement;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kFileStart = "ISO-10303-21";
constexpr std::string_view kFileEnd = "END-ISO-10303-21";

//! The amount of text that one task takes.
constexpr std::size_t kChunkBytes = 32 * 1024;

//! An error record is hundreds of times as large as the shortest damaged statement.
constexpr std::size_t kMaxListedProblems = 10'000;

std::string_view Text(const Statement& statement)
{
    return {statement.text.data(), statement.text.size()};
}

//! The keywords of the file's frame are upper case, but some writers lower them.
bool IsFrameKeyword(std::string_view text, std::string_view keyword)
{
    // Only the text is raised to upper case, so the keyword must be given in it.
    return std::ranges::equal(text, keyword,
                              [](char a, char b) { return (a >= 'a' && a <= 'z' ? a - 'a' + 'A' : a) == b; });
}

bool IsKeywordCharacter(char c)
{
    // The "!" begins a user-defined keyword.
    return (c >= 'A' && c <= 'Z') || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '!';
}

//! A statement of the form #number=keyword(parameters), and what was made for it.
struct Record
{
    std::uint64_t number = 0;
    std::size_t line = 0;
    const char* parameters = nullptr;         //!< null for a statement of another form
    const P21RM_BaseDriver* driver = nullptr; //!< null for a record that is not to be read
    boost::intrusive_ptr<P21Schema_BaseEntity> entity;
};

//! Consecutive statements that one thread handles.
struct Chunk
{
    // A half-open range of indices, good for the statements and the records alike.
    std::size_t begin;
    std::size_t end;
    P21RM_ParserContext context;
};

} // namespace

//! The parse of one file. All entities are created before any is read, so references can point forward, and both passes
//! can take the chunks in any order.
class P21RM_BaseParser::File
{
public:
    File(P21RM_BaseParser& parser, const Base_UTF16String& path, Base_String& text)
        : myParser(parser), myPath(path), myProgress(parser.myStatus), myStatements(P21RM_Lexer::Split(text)),
          myRecords(myStatements.size()), myContext(parser.myVocabulary.drivers)
    {
        for (std::size_t end = 0; end < myStatements.size();) {
            const std::size_t begin = end;
            // The statement that crosses the limit still belongs to the chunk: of statements of
            // 20,000 bytes each, two go together. A chunk thus has at least one statement, however
            // long.
            for (std::size_t bytes = 0; bytes < kChunkBytes && end < myStatements.size(); ++end)
                bytes += myStatements[end].text.size();
            myChunks.push_back({begin, end, P21RM_ParserContext(parser.myVocabulary.drivers)});
        }
        // Each chunk is one step in each of the two passes, so 10 chunks make 20 steps.
        myProgress.SetRange(0, 2.0 * static_cast<double>(myChunks.size()));
    }

    bool Parse()
    {
        Base_RWInfo& info = *myParser.myInfo;
        // This pass also compacts the statements, so it has to come before the comparisons with
        // the frame's keywords.
        if (!ForEachStatement(&File::Create))
            return info.Fail("Cancelled");
        if (!IsFrameKeyword(Text(myStatements.front()), kFileStart))
            return info.Fail(myPath + " is not a " + myParser.myVocabulary.formatName + " file");

        Base_Vector<Record*> records;
        if (!CollectData(records))
            return info.Fail(myPath + " is cut off");

        // The index must reach every context before the second pass, which resolves references
        // with it.
        const P21RM_InstanceIndex instances = Store(records);
        for (Chunk& chunk : myChunks)
            chunk.context.SetInstances(instances);
        if (!ForEachStatement(&File::Read))
            return info.Fail("Cancelled");

        // Comes last, so a cancelled or cut-off parse reports only its own failure.
        ReportProblems();
        LogSkippedKeywords();
        return true;
    }

private:
    using Pass = void (File::*)(Statement&, Record&, P21RM_ParserContext&) const;

    //! False after a cancel.
    bool ForEachStatement(Pass pass)
    {
        Base_ParallelFor(myParser.myParallel, myChunks.size(), [&](std::size_t index) {
            // A cancel takes effect between chunks: those already begun are finished, the others
            // are left untouched.
            if (myProgress.WasCanceled())
                return;
            const Base_ProgressScope step(myProgress, 1);
            Chunk& chunk = myChunks[index];
            for (std::size_t i = chunk.begin; i < chunk.end; ++i)
                (this->*pass)(myStatements[i], myRecords[i], chunk.context);
        });
        return !myProgress.WasCanceled();
    }

    // Touches only its own statement, record and chunk context, so it needs no lock.
    void Create(Statement& statement, Record& record, P21RM_ParserContext& context) const
    {
        P21RM_Lexer::Compact(statement);
        const std::string_view text = Text(statement);
        // Frame and header statements keep null parameters, by which CollectData tells them from
        // records.
        if (!text.starts_with('#'))
            return;

        const char* end = text.data() + text.size();
        // For "#12=LINE('',#3,#4)" the number is 12 and `equals` points at the "=". The number is
        // taken before the checks, so that a malformed record can still be reported under it.
        const auto [equals, error] = std::from_chars(text.data() + 1, end, record.number);
        // The test for the final ")" comes before `*equals`: as no digit, it stops the number
        // inside the text, so the pointer can be read.
        if (!statement.wellFormed || error != std::errc() || text.back() != ')' || *equals != '=')
            return;
        // The final ")" is no keyword character either, so the search stops before `end`.
        const char* open = std::find_if_not(equals + 1, end, IsKeywordCharacter);
        if (*open != '(')
            return;

        const std::string_view keyword(equals + 1, open);
        record.parameters = open + 1;
        // An empty keyword means a complex instance, such as "#5=(A(1)B(2))".
        record.driver = keyword.empty() ? ComplexDriver({record.parameters, end}, record, context)
                                        : context.Driver(keyword, P21Schema_EntityKind::Entity);
        // The parameters stay set, so such a record is passed over without counting as malformed.
        if (!record.driver)
            return;
        record.entity = record.driver->Create();
        record.entity->SetInstanceNumber(record.number);
    }

    const P21RM_BaseDriver* ComplexDriver(std::string_view partials, Record& record, P21RM_ParserContext& context) const
    {
        Base_Vector<std::string_view> keywords;
        // From "A(1)B(2))" this takes A and B and leaves the ")" of the outer list. Any other rest
        // means a damaged record.
        for (std::string_view keyword; !(keyword = P21RM_ParserHelper::TakeRecord(partials).keyword).empty();)
            keywords.push_back(keyword);
        if (keywords.empty() || partials != ")") {
            // Makes CollectData reject the record as malformed.
            record.parameters = nullptr;
            return nullptr;
        }

        const Vocabulary& vocabulary = myParser.myVocabulary;
        const auto& bases = vocabulary.combinedBases;
        // The order of the vocabulary's bases decides, not that of the partial records. Each base
        // needs an entry with the prefix in the driver table, since `at` throws without one.
        const auto base = std::find_first_of(bases.begin(), bases.end(), keywords.begin(), keywords.end());
        if (base != bases.end())
            return vocabulary.drivers.at(std::string(P21RM_CombinedPrefix) + *base);

        for (const std::string_view keyword : keywords)
            context.Skip(keyword);
        return nullptr;
    }

    //! Lists the records of the data sections; false when the file lacks its end.
    bool CollectData(Base_Vector<Record*>& records)
    {
        records.reserve(myRecords.size());
        std::size_t line = 1;
        bool inData = false;
        for (std::size_t i = 0; i < myRecords.size(); line += myStatements[i++].lines) {
            Record& record = myRecords[i];
            record.line = line + myStatements[i].linesBefore;
            const std::string_view text = Text(myStatements[i]);
            // Inside a data section, whatever is neither a record nor a frame keyword is malformed
            // unless empty; outside, a record is out of place. There may be several data sections,
            // and nothing after the end keyword is looked at.
            if (inData && record.parameters)
                records.push_back(&record);
            else if (IsFrameKeyword(text, kFileEnd))
                return true;
            else if (IsFrameKeyword(text, "DATA") || IsFrameKeyword(text.substr(0, 5), "DATA("))
                inData = true;
            else if (IsFrameKeyword(text, "ENDSEC"))
                inData = false;
            else if (inData ? !text.empty() : record.parameters != nullptr)
                Reject(record, "Malformed record");
        }
        return false;
    }

    void Reject(Record& record, std::string_view problem)
    {
        // Without a driver the second pass leaves the record alone.
        record.driver = nullptr;
        myContext.BeginRecord(record.number, record.line);
        myContext.Report(problem);
    }

    //! Hands the entities to the model. Of several records with one number, the first counts.
    P21RM_InstanceIndex Store(Base_Vector<Record*>& records)
    {
        const auto byNumber = [](const Record* a, const Record* b) { return a->number < b->number; };
        // A file already in ascending order skips the sort. Otherwise it must be stable, so that
        // records with equal numbers keep their order in the file.
        if (!std::is_sorted(records.begin(), records.end(), byNumber))
            std::stable_sort(records.begin(), records.end(), byNumber);

        Base_Vector<P21RM_InstanceIndex::Instance> instances;
        Base_Vector<boost::intrusive_ptr<P21Schema_BaseEntity>> entities;
        instances.reserve(records.size());
        entities.reserve(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            Record& record = *records[i];
            // Sorting has made equal numbers neighbours. Of three records numbered 7, the second
            // and third are rejected, even if the first has no entity.
            if (i > 0 && records[i - 1]->number == record.number) {
                Reject(record, "Repeated instance number");
            } else if (record.entity) {
                // The bare pointer is taken before the move. The move empties the record's handle,
                // which tells the second pass that the entity was stored.
                instances.emplace_back(record.number, record.entity.get());
                entities.push_back(std::move(record.entity));
            }
        }
        myParser.Store(std::move(entities));
        return P21RM_InstanceIndex(std::move(instances));
    }

    void Read(Statement& statement, Record& record, P21RM_ParserContext& context) const
    {
        // A record that still has its entity was not stored.
        if (!record.driver || record.entity)
            return;
        // The view runs to the end of the statement, with the closing ")".
        std::string_view cursor(record.parameters, statement.text.data() + statement.text.size());
        context.BeginRecord(record.number, record.line);
        // Found by number, as the record gave its handle away; a record that gets this far is in
        // the index. The result of Read concerns typed values and is not needed here.
        record.driver->Read(cursor, *context.Instance(record.number), context, true);
    }

    void ReportProblems() const
    {
        std::vector<P21RM_ParserContext::Problem> problems = myContext.Problems();
        for (const Chunk& chunk : myChunks)
            problems.insert(problems.end(), chunk.context.Problems().begin(), chunk.context.Problems().end());
        // Brings the problems of the serial steps and of all chunks into the order of the file.
        std::stable_sort(problems.begin(), problems.end(),
                         [](const auto& a, const auto& b) { return a.line < b.line; });
        // Of 10,250 problems the first 10,000 are kept, and one more entry says that 250 are not
        // listed. It takes the line of the first of those, and instance 0, so it is shown without
        // a name.
        if (problems.size() > kMaxListedProblems) {
            const std::string count = std::to_string(problems.size() - kMaxListedProblems);
            problems.resize(kMaxListedProblems + 1);
            problems.back() = {0, problems.back().line, "Damaged records from here on, not listed: " + count};
        }

        for (const auto& [instance, line, text] : problems) {
            const std::string name = instance ? "#" + std::to_string(instance) : "";
            myParser.myInfo->Add(Base_ImportError{text, name, instance ? name + ": " + text : text,
                                                  myPath + ", line " + std::to_string(line)});
        }
    }

    void LogSkippedKeywords() const
    {
        // Sums over the chunks, so each keyword gives one warning: 3 in one chunk and 4 in another
        // are logged as 7.
        std::map<std::string_view, std::size_t> skipped;
        for (const Chunk& chunk : myChunks)
            for (const auto& [keyword, count] : chunk.context.Skipped())
                skipped[keyword] += count;
        for (const auto& [keyword, count] : skipped)
            ORVEK_LOG(Warning, (myPath + ": skipped " + std::to_string(count) + " " + keyword).ToUTF8());
    }

    P21RM_BaseParser& myParser;
    const Base_UTF16String& myPath;
    Base_ProgressScope myProgress;
    // Must be declared before the records, whose number is taken from it during construction.
    Base_Vector<Statement> myStatements;
    Base_Vector<Record> myRecords; //!< one for each statement
    std::vector<Chunk> myChunks;
    P21RM_ParserContext myContext; //!< for the serial steps
};

P21RM_BaseParser::P21RM_BaseParser(Vocabulary vocabulary, const Base_ReaderParametersImpl& parameters,
                                   Base_ProgressStatus status, std::shared_ptr<Base_RWInfo> info,
                                   Base_FileSource source)
    : myVocabulary(vocabulary), myParallel(parameters.Parallel), myStatus(std::move(status)), myInfo(std::move(info)),
      mySource(std::move(source))
{
}

bool P21RM_BaseParser::Parse(const Base_UTF16String& path)
{
    std::optional<Base_String> text = mySource.Load(path);
    if (!text)
        return myInfo->Fail("Cannot open " + path);
    if (text->empty())
        return myInfo->Fail(path + " is empty");

    // Blanks take the mark's place, so the text need not be moved. Left in, the mark would make
    // the first statement differ from kFileStart.
    if (text->starts_with(kByteOrderMark))
        std::fill_n(text->begin(), kByteOrderMark.size(), ' ');
    // The statements and the records' parameters point into `text`, which outlives the temporary
    // File.
    return File(*this, path, *text).Parse();
}

} // namespace orvek::internal
