import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

import orvek.*;

/** Uses the libraries as a Java host does. Arguments: a STEP file and a folder to write to. */
public class HostTest {
    static void check(boolean condition, String what) {
        if (!condition)
            throw new AssertionError(what);
    }

    static void checkRefused(Runnable call, String message) {
        try {
            call.run();
        } catch (NullPointerException error) {
            check(message.equals(error.getMessage()), error.getMessage());
            return;
        }
        throw new AssertionError("Not raised: " + message);
    }

    static void parametersAreSharedHandles() {
        STEP_Reader reader = new STEP_Reader();
        STEP_ReaderParameters handle = reader.Parameters();
        check(handle.Version() == STEP_ReaderParameters.VersionType.V2, "default version");
        handle.SetPreferredBRepRepresentationType(STEP_ReaderParameters.BRepRepresentationType.All);
        handle.delete();
        check(reader.Parameters().PreferredBRepRepresentationType() == STEP_ReaderParameters.BRepRepresentationType.All,
              "the reader's parameters outlive a handle");

        STEP_Writer writer = new STEP_Writer();
        STEP_WriterParameters parameters = new STEP_WriterParameters();
        writer.SetParameters(parameters);
        parameters.SetWritePCurves(true);
        check(writer.Parameters().WritePCurves(), "the writer shares the parameters that it was given");
        check(parameters.SchemaVersion() == STEP_WriterParameters.SchemaType.AP242, "default schema");
    }

    static void nullIsRefused() {
        checkRefused(() -> new STEP_Reader().SetParameters(null), "orvek::STEP_ReaderParameters & reference is null");
        checkRefused(() -> new STEP_Writer().SetParameters(null), "orvek::STEP_WriterParameters & reference is null");
        checkRefused(() -> new STEP_Reader().Transfer(null), "orvek::ModelData_Model & reference is null");
        checkRefused(() -> new STEP_Reader().ReadFile(null), "null string");
    }

    static void convertsUnderANonAsciiPath(Path fixture, Path scratch) throws Exception {
        Path folder = Files.createDirectories(scratch.resolve("Geh\u00e4use \u7403 \ud83d\udd29"));
        Path input = Files.copy(fixture, folder.resolve("in.stp"), StandardCopyOption.REPLACE_EXISTING);
        Path output = folder.resolve("out.stp");
        Files.deleteIfExists(output);

        STEP_Reader reader = new STEP_Reader();
        check(!reader.ReadFile(output.toString()), "a missing file is refused");
        check(reader.FailureReason().contains(folder.getFileName().toString()), reader.FailureReason());

        ModelData_Model model = new ModelData_Model();
        check(reader.ReadFile(input.toString()) && reader.Transfer(model), reader.FailureReason());
        reader.delete();

        STEP_Writer writer = new STEP_Writer();
        writer.Parameters().SetPreferredBRepRepresentationType(
            STEP_WriterParameters.BRepRepresentationType.ManifoldSurface);
        check(writer.Transfer(model) && writer.WriteFile(output.toString()), writer.FailureReason());
        String text = Files.readString(output);
        check(text.contains("'Ball'") && text.contains("SPHERICAL_SURFACE"), "the ball is written");
        check(text.contains("SHELL_BASED_SURFACE_MODEL"), "the parameter takes effect");
    }

    static native void installThrowingSink();

    static void checkArrives(Path scratch, String keyword, String expected) throws Exception {
        Path file = Files.writeString(scratch.resolve("throw.stp"),
                                      "ISO-10303-21;DATA;#1=" + keyword + "();ENDSEC;END-ISO-10303-21;");
        String arrived = "nothing";
        try {
            new STEP_Reader().ReadFile(file.toString());
        } catch (RuntimeException | VirtualMachineError error) {
            arrived = error.toString();
        }
        check(arrived.equals(expected), arrived);
    }

    static void cppExceptionsArriveAsTheHostsOwn(Path scratch) throws Exception {
        System.loadLibrary("throwing_sink");
        installThrowingSink();
        checkArrives(scratch, "THROW_BAD_ALLOC", "java.lang.OutOfMemoryError: Out of memory");
        checkArrives(scratch, "THROW_STANDARD", "java.lang.RuntimeException: from the standard library");
        checkArrives(scratch, "THROW_FAILURE", "java.lang.RuntimeException: from Open CASCADE");
        checkArrives(scratch, "THROW_NUMBER", "java.lang.UnknownError: Unknown exception");
    }

    public static void main(String[] arguments) throws Exception {
        parametersAreSharedHandles();
        nullIsRefused();
        convertsUnderANonAsciiPath(Path.of(arguments[0]), Path.of(arguments[1]));
        cppExceptionsArriveAsTheHostsOwn(Path.of(arguments[1]));
    }
}
