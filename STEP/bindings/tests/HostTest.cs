using System;
using System.IO;
using System.Runtime.InteropServices;

using orvek;

/// <summary>Uses the libraries as a C# host does. Arguments: a STEP file and a folder to write to.</summary>
static class HostTest
{
    static void Check(bool condition, string what)
    {
        if (!condition)
            throw new Exception(what);
    }

    static void CheckRefused(Action call, string message)
    {
        try {
            call();
        } catch (ArgumentNullException error) {
            Check(error.Message == message, error.Message);
            return;
        }
        throw new Exception("Not raised: " + message);
    }

    static void ParametersAreSharedHandles()
    {
        var reader = new STEP_Reader();
        using (STEP_ReaderParameters handle = reader.Parameters()) {
            Check(handle.Version() == STEP_ReaderParameters.VersionType.V2, "default version");
            handle.SetPreferredBRepRepresentationType(STEP_ReaderParameters.BRepRepresentationType.All);
        }
        Check(reader.Parameters().PreferredBRepRepresentationType() == STEP_ReaderParameters.BRepRepresentationType.All,
              "the reader's parameters outlive a handle");

        var writer = new STEP_Writer();
        var parameters = new STEP_WriterParameters();
        writer.SetParameters(parameters);
        parameters.SetWritePCurves(true);
        Check(writer.Parameters().WritePCurves(), "the writer shares the parameters that it was given");
        Check(parameters.SchemaVersion() == STEP_WriterParameters.SchemaType.AP242, "default schema");
    }

    static void NullIsRefused()
    {
        CheckRefused(() => new STEP_Reader().SetParameters(null), "orvek::STEP_ReaderParameters & type is null");
        CheckRefused(() => new STEP_Writer().SetParameters(null), "orvek::STEP_WriterParameters & type is null");
        CheckRefused(() => new STEP_Reader().Transfer(null), "orvek::ModelData_Model & type is null");
        CheckRefused(() => new STEP_Reader().ReadFile(null), "null string");
    }

    static void ConvertsUnderANonAsciiPath(string fixture, string scratch)
    {
        DirectoryInfo folder = Directory.CreateDirectory(Path.Combine(scratch, "Geh\u00e4use \u7403 \U0001F529"));
        string input = Path.Combine(folder.FullName, "in.stp");
        string output = Path.Combine(folder.FullName, "out.stp");
        File.Copy(fixture, input, true);
        File.Delete(output);

        var model = new ModelData_Model();
        using (var reader = new STEP_Reader()) {
            Check(!reader.ReadFile(output), "a missing file is refused");
            Check(reader.FailureReason().Contains(folder.Name), reader.FailureReason());
            Check(reader.ReadFile(input) && reader.Transfer(model), reader.FailureReason());
        }

        var writer = new STEP_Writer();
        writer.Parameters().SetPreferredBRepRepresentationType(
            STEP_WriterParameters.BRepRepresentationType.ManifoldSurface);
        Check(writer.Transfer(model) && writer.WriteFile(output), writer.FailureReason());
        string text = File.ReadAllText(output);
        Check(text.Contains("'Ball'") && text.Contains("SPHERICAL_SURFACE"), "the ball is written");
        Check(text.Contains("SHELL_BASED_SURFACE_MODEL"), "the parameter takes effect");
    }

    [DllImport("throwing_sink")]
    static extern void InstallThrowingSink();

    static void CheckArrives(string scratch, string keyword, string expected)
    {
        string file = Path.Combine(scratch, "throw.stp");
        File.WriteAllText(file, "ISO-10303-21;DATA;#1=" + keyword + "();ENDSEC;END-ISO-10303-21;");
        string arrived = "nothing";
        try {
            new STEP_Reader().ReadFile(file);
        } catch (Exception error) {
            arrived = error.GetType().Name + ": " + error.Message;
        }
        Check(arrived == expected, arrived);
    }

    static void CppExceptionsArriveAsTheHostsOwn(string scratch)
    {
        InstallThrowingSink();
        CheckArrives(scratch, "THROW_BAD_ALLOC", "OutOfMemoryException: Out of memory");
        CheckArrives(scratch, "THROW_STANDARD", "ApplicationException: from the standard library");
        CheckArrives(scratch, "THROW_FAILURE", "ApplicationException: from Open CASCADE");
        CheckArrives(scratch, "THROW_NUMBER", "ApplicationException: Unknown exception");
    }

    static void Main(string[] arguments)
    {
        ParametersAreSharedHandles();
        NullIsRefused();
        ConvertsUnderANonAsciiPath(arguments[0], arguments[1]);
        CppExceptionsArriveAsTheHostsOwn(arguments[1]);
    }
}
