#pragma once

#include <P21RM/P21RM_BaseDriver.hpp>
#include <P21RM/P21RM_InstanceIndex.hpp>

#include <map>

namespace orvek::internal {

//! What the readers of one thread look up, and what they have to tell.
class P21RM_ParserContext
{
public:
    struct Problem
    {
        std::uint64_t instance;
        std::size_t line;
        std::string text;
    };

    explicit P21RM_ParserContext(const P21RM_DriverTable& drivers) : myDrivers(drivers) {}

    //! Null, and counted as skipped, for a keyword that names no class of this kind.
    const P21RM_BaseDriver* Driver(std::string_view keyword, P21Schema_EntityKind kind)
    {
        const auto found = myDrivers.find(keyword);
        if (found != myDrivers.end() && found->second->Kind() == kind)
            return found->second;
        Skip(keyword);
        return nullptr;
    }

    //! The keyword must lie in the file's text.
    void Skip(std::string_view keyword) { ++mySkipped[keyword]; }

    void SetInstances(const P21RM_InstanceIndex& instances) { myInstances = &instances; }
    P21Schema_BaseEntity* Instance(std::uint64_t number) const { return myInstances->Find(number); }

    void BeginRecord(std::uint64_t instance, std::size_t line)
    {
        myInstance = instance;
        myLine = line;
    }

    //! The entity whose record is being read.
    const P21Schema_BaseEntity& Current() const { return *Instance(myInstance); }

    //! Becomes an import error of the current record; only the first of a record is kept.
    void Report(std::string_view text)
    {
        if (myProblems.empty() || myProblems.back().instance != myInstance || myProblems.back().line != myLine)
            myProblems.push_back({myInstance, myLine, std::string(text)});
    }

    const std::map<std::string_view, std::size_t>& Skipped() const { return mySkipped; }
    const std::vector<Problem>& Problems() const { return myProblems; }

private:
    const P21RM_DriverTable& myDrivers;
    const P21RM_InstanceIndex* myInstances = nullptr;
    std::uint64_t myInstance = 0;
    std::size_t myLine = 0;
    std::map<std::string_view, std::size_t> mySkipped;
    std::vector<Problem> myProblems;
};

} // namespace orvek::internal
