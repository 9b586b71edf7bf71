/*
 * Exports the core's symbols while ORVEK_BUILDING_CORE is defined and imports them otherwise;
 * outside Windows both mean default visibility.
 */
#pragma once

#ifdef _WIN32
#define ORVEK_EXPORT_SYMBOL __declspec(dllexport)
#define ORVEK_IMPORT_SYMBOL __declspec(dllimport)
#else
#define ORVEK_EXPORT_SYMBOL __attribute__((visibility("default")))
#define ORVEK_IMPORT_SYMBOL __attribute__((visibility("default")))
#endif

#ifdef ORVEK_BUILDING_CORE
#define ORVEK_CORE_EXPORT ORVEK_EXPORT_SYMBOL
#else
#define ORVEK_CORE_EXPORT ORVEK_IMPORT_SYMBOL
#endif
