/*
 * Runs the module's start-up once by double-checked locking: a flag is tested without the lock,
 * then again under it.
 */
#include <STEPBase/STEPBase_Helper.hpp>

#include <Base/Base_Helper.hpp>
#include <Base/Base_Parallel.hpp>
#include <P21RM/P21RM_Parser.hpp>
#include <STEPWG/STEPWG_AppearanceHelper.hpp>
#include <STEPWG/STEPWG_Helper.hpp>
#include <STEPWGTopo/STEPWGTopo_GeneratorHelper.hpp>
#include <STEPWM/STEPWM_FileHeaderBuilder.hpp>

#include <mutex>

namespace orvek::internal {

void STEPBase_Helper::InitStatic()
{
    static std::atomic<bool> done = false;
    static Base_SpinMutex mutex;

    // Pairs with the release store below: a thread that sees true also sees the finished tables.
    if (done.load(std::memory_order_acquire))
        return;
    const std::lock_guard lock(mutex);
    // Another thread may have finished during the wait for the mutex.
    if (done.load(std::memory_order_relaxed))
        return;

    // Each of these does nothing the second time, so a start-up that threw can be repeated.
    Base_Helper::InitStatic();
    P21RM_Parser<STEPBase_Model>::InitDrivers();
    P21RM_Parser<STEPBase_Model>::InitCombinedBases();
    STEPWM_FileHeaderBuilder::RecommendedPracticeDescriptions();
    STEPWG_AppearanceHelper::InitPredefinedColours();
    STEPWG_Helper::DefaultAxis2Placement3d(false);
    STEPWGTopo_GeneratorHelper::TransientDrivers();
    STEPWGTopo_GeneratorHelper::ShapeDrivers();

    // Comes last, so that an exception above leaves the flag false.
    done.store(true, std::memory_order_release);
}

} // namespace orvek::internal
