/*
 * Resolves a plug-in's exported entry function by name, calls it and takes ownership of the
 * factory it returns.
 */
#include <Base/Base_ConverterExportedFactory.hpp>

#include <Base/Base_Logger.hpp>
#include <Base/Base_System.hpp>

namespace orvek {

std::unique_ptr<Base_ConverterExportedFactory> Base_ConverterExportedFactory::Load(const Base_UTF16String& libraryPath)
{
    std::string reason;
    void* entry = internal::Base_System::LoadFunction(libraryPath.ToPath(), "CreateConverterFactory", reason);
    if (!entry) {
        ORVEK_LOG(Error, ("Cannot load the plug-in " + libraryPath + ": " + reason).ToUTF8());
        return nullptr;
    }
    // The cast fixes the entry's signature: no arguments, and a raw pointer that the caller must
    // delete.
    return std::unique_ptr<Base_ConverterExportedFactory>(
        reinterpret_cast<Base_ConverterExportedFactory* (*)()>(entry)());
}

} // namespace orvek
