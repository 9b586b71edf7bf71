// What both modules need, in both languages: exceptions, text and null arguments.

%include <exception.i>

%{
#include <Base/Base_UTF16String.hpp>

#include <Standard_Failure.hxx>
%}

// A C++ exception that reached the frames of a host would end its process.
%define GUARDED(code)
    try {
        code
    } catch (const std::bad_alloc&) {
        SWIG_exception(SWIG_MemoryError, "Out of memory");
    } catch (const std::exception& error) {
        SWIG_exception(SWIG_RuntimeError, error.what());
    } catch (const Standard_Failure& error) {
        SWIG_exception(SWIG_RuntimeError, error.GetMessageString());
    } catch (...) {
        SWIG_exception(SWIG_UnknownError, "Unknown exception");
    }
%enddef

#if defined(SWIGJAVA)

%include <enums.swg>

%exception { GUARDED($action) }

%define LOAD_LIBRARY(name)
%pragma(java) jniclasscode = %{
  static {
    System.loadLibrary(`name`);
  }
%}
%enddef

%define REQUIRE(pointer, message)
    if (!pointer) {
        SWIG_JavaThrowException(jenv, SWIG_JavaNullPointerException, message);
        return $null;
    }
%enddef

%typemap(in) SWIGTYPE& {
    $1 = reinterpret_cast<$1_ltype>($input);
    REQUIRE($1, "$1_type reference is null")
}

// Text crosses as UTF-16, which both hosts and the library use, so no locale has a say.
%typemap(jni) const orvek::Base_UTF16String&, orvek::Base_UTF16String "jstring"
%typemap(jtype) const orvek::Base_UTF16String&, orvek::Base_UTF16String "String"
%typemap(jstype) const orvek::Base_UTF16String&, orvek::Base_UTF16String "String"
%typemap(javain) const orvek::Base_UTF16String& "$javainput"
%typemap(javaout) orvek::Base_UTF16String {
    return $jnicall;
  }
%typemap(in) const orvek::Base_UTF16String& (orvek::Base_UTF16String text) {
    REQUIRE($input, "null string")
    const jsize length = jenv->GetStringLength($input);
    GUARDED(std::u16string units(length, u'\0');
            jenv->GetStringRegion($input, 0, length, reinterpret_cast<jchar*>(units.data()));
            text = std::move(units);)
    $1 = &text;
}
%typemap(out) orvek::Base_UTF16String {
    $result = jenv->NewString(reinterpret_cast<const jchar*>($1.Units().data()), static_cast<jsize>($1.Length()));
}

#elif defined(SWIGCSHARP)

%csconst(1);

%exception { GUARDED($action) }

// The runtime loads the library named by DllImport on its own.
%define LOAD_LIBRARY(name)
%enddef

%define REQUIRE(pointer, message)
    if (!pointer) {
        SWIG_CSharpSetPendingExceptionArgument(SWIG_CSharpArgumentNullException, message, 0);
        return $null;
    }
%enddef

%typemap(in, canthrow=1) SWIGTYPE& {
    $1 = static_cast<$1_ltype>($input);
    REQUIRE($1, "$1_type type is null")
}

%typemap(ctype) const orvek::Base_UTF16String&, orvek::Base_UTF16String "const char16_t*"
%typemap(imtype, out="global::System.IntPtr",
         inattributes="[global::System.Runtime.InteropServices.MarshalAs(global::System.Runtime.InteropServices.UnmanagedType.LPWStr)]")
    const orvek::Base_UTF16String&, orvek::Base_UTF16String "string"
%typemap(cstype) const orvek::Base_UTF16String&, orvek::Base_UTF16String "string"
%typemap(csin) const orvek::Base_UTF16String& "$csinput"
%typemap(csout, excode=SWIGEXCODE) orvek::Base_UTF16String {
    string ret = global::System.Runtime.InteropServices.Marshal.PtrToStringUni($imcall);$excode
    return ret;
  }
%typemap(in, canthrow=1) const orvek::Base_UTF16String& (orvek::Base_UTF16String text) {
    REQUIRE($input, "null string")
    GUARDED(text = $input;)
    $1 = &text;
}
%typemap(out) orvek::Base_UTF16String {
    // The host copies the text as soon as the call returns.
    thread_local orvek::Base_UTF16String lastResult;
    lastResult = std::move($1);
    $result = lastResult.Units().c_str();
}

#endif
