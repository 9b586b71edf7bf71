/*
 * Prints a model as header, data records and trailer, either into a stream or into a file that
 * takes its final name on Commit. Both Format methods go through Print, which has PrintRecords
 * format chunks of entities, on several threads if asked, and write them in order from the calling
 * thread. Formatting errors travel as text in their chunk, stream errors stay in the state of the
 * stream, and Fail records the reason for either.
 */
#include <P21WM/P21WM_Formatter.hpp>

#include <Base/Base_Parallel.hpp>
#include <Base/Base_ProgressScope.hpp>
#include <P21WM/P21WM_FormatterHelper.hpp>
#include <P21WM/P21WM_OutputFile.hpp>

#include <algorithm>
#include <ostream>

namespace orvek::internal {

namespace {

constexpr std::size_t kRecordsPerChunk = 512;

//! Enough to keep all cores busy, while the text that waits to be written stays within a few megabytes.
constexpr std::size_t kChunksPerParallelRound = 64;

constexpr std::string_view kTrailer = "ENDSEC;\nEND-ISO-10303-21;\n";

//! The text of consecutive records. Aligned so that threads which fill neighbouring chunks share no cache line.
struct alignas(64) Chunk
{
    Base_String text;
    std::string error;
};

void AppendParameter(const Base_String& text, Base_String& out)
{
    P21WM_FormatterHelper::Format(text, out);
}

void AppendParameter(const Base_Vector<Base_String>& texts, Base_String& out)
{
    P21WM_FormatterHelper::FormatList(texts, out, [&](const Base_String& text) { AppendParameter(text, out); });
}

// Each parameter leaves a comma behind, and CloseList turns the last one into the bracket: a
// schema list that holds AB gives FILE_SCHEMA(('AB'));
template <class... Parameters>
void AppendHeaderRecord(Base_String& out, const char* keyword, const Parameters&... parameters)
{
    out.append(keyword) += '(';
    ((AppendParameter(parameters, out), out += ','), ...);
    P21WM_FormatterHelper::CloseList(out);
    out += ";\n";
}

Base_String FormatHeader(const P21WM_FileHeaderBuilder& builder, const Base_UTF16String& fileName)
{
    P21Schema_FileDescription description;
    P21Schema_FileName name;
    P21Schema_FileSchema schema;
    builder.BuildDescription(description);
    builder.BuildName(fileName, name);
    builder.BuildSchema(schema);

    Base_String out = "ISO-10303-21;\nHEADER;\n";
    AppendHeaderRecord(out, "FILE_DESCRIPTION", description.description, description.implementation_level);
    AppendHeaderRecord(out, "FILE_NAME", name.name, name.time_stamp, name.author, name.organization,
                       name.preprocessor_version, name.originating_system, name.authorization);
    AppendHeaderRecord(out, "FILE_SCHEMA", schema.schema_identifiers);
    out += "ENDSEC;\nDATA;\n";
    return out;
}

// Chunk 1 of 1000 entities covers positions 512 to 999, printed as #513 to #1000. References to
// these records print the model's NumberOf, which must therefore equal the position plus one.
void FormatChunk(const P21WM_FormatterContext& context, std::size_t chunkIndex, Chunk& chunk)
{
    const auto& entities = context.model.Entities();
    const std::size_t end = std::min(entities.size(), (chunkIndex + 1) * kRecordsPerChunk);
    // Declared outside the try block so that the handler can name the entity that failed.
    std::size_t position = chunkIndex * kRecordsPerChunk;

    // Chunks are reused from round to round, so the old text must go. The error needs no clearing,
    // because PrintRecords stops at the first one.
    chunk.text.clear();
    try {
        for (; position < end; ++position) {
            P21WM_FormatterHelper::FormatInstanceName(position + 1, chunk.text);
            chunk.text += '=';
            context.applier.Apply(*entities[position], chunk.text, context, true);
            chunk.text += ";\n";
        }
    } catch (const P21WM_FormatError& error) {
        chunk.error = "Cannot write a " + std::string(entities[position]->Type().keyword) + " that " + error.what();
    }
}

std::ostream& Write(std::ostream& stream, std::string_view text)
{
    return stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace

P21WM_Formatter::P21WM_Formatter(std::unique_ptr<P21WM_FileHeaderBuilder> headerBuilder,
                                 std::unique_ptr<P21WM_DriverApplier> applier, bool parallel)
    : myHeaderBuilder(std::move(headerBuilder)), myApplier(std::move(applier)), myIsParallel(parallel)
{
}

bool P21WM_Formatter::Format(const P21Base_ExportModel& model, const Base_UTF16String& path)
{
    const std::filesystem::path target = path.ToPath();
    P21WM_OutputFile file(target);
    // Print has already set the reason, and the destructor of the file removes the temporary.
    if (file.Stream() && !Print(model, target.filename(), file.Stream()))
        return false;
    if (file.Stream() && file.Commit())
        return true;

    // Fetched before the message is built, since it may come from errno, which other calls can
    // change.
    const std::error_code error = file.Error();
    return Fail("Cannot write " + path + ": " + error.message());
}

bool P21WM_Formatter::Format(const P21Base_ExportModel& model, std::ostream& stream)
{
    if (!Print(model, Base_UTF16String(), stream))
        return false;
    // Flushing brings out errors that buffered text would hide.
    return stream.flush() || Fail("Cannot write to the stream");
}

// Failures of the stream itself are left in its state, for the caller to put into words.
bool P21WM_Formatter::Print(const P21Base_ExportModel& model, const Base_UTF16String& name, std::ostream& stream)
{
    myFailureReason = Base_UTF16String();
    Write(stream, FormatHeader(*myHeaderBuilder, name));
    if (!PrintRecords(model, stream))
        return false;
    Write(stream, kTrailer);
    return true;
}

bool P21WM_Formatter::PrintRecords(const P21Base_ExportModel& model, std::ostream& stream)
{
    const P21WM_FormatterContext context{model, *myApplier};
    const std::size_t chunkCount = (model.Entities().size() + kRecordsPerChunk - 1) / kRecordsPerChunk;
    std::vector<Chunk> round(std::min(chunkCount, myIsParallel ? kChunksPerParallelRound : 1));

    Base_ProgressScope progress(myProgressStatus);
    progress.SetRange(0, static_cast<double>(chunkCount));
    // Advances by the size of the round just written, which shrinks at the end: 150 chunks go in
    // parallel as 64, 64 and 22. A failed stream ends the loop without a reason, and the callers
    // find it in the stream's state.
    for (std::size_t first = 0; first < chunkCount && stream && !progress.WasCanceled(); first += round.size()) {
        round.resize(std::min(round.size(), chunkCount - first));
        const Base_ProgressScope step(progress, static_cast<double>(round.size()));
        Base_ParallelFor(myIsParallel, round.size(), [&](std::size_t i) { FormatChunk(context, first + i, round[i]); });
        for (const Chunk& chunk : round) {
            // Checked in file order, so the reason does not depend on which thread failed first.
            // Earlier chunks have already gone to the stream.
            if (!chunk.error.empty())
                return Fail(chunk.error);
            Write(stream, chunk.text);
        }
    }
    // Cancelling during the last round still counts as a failure.
    return !progress.WasCanceled() || Fail("Cancelled");
}

bool P21WM_Formatter::Fail(const Base_UTF16String& reason)
{
    myFailureReason = reason;
    return false;
}

} // namespace orvek::internal
