// The ways from anywhere to the parts of the running engine.
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/runtime/Core.h"
#include "engine/scene/Layers.h"
#include "engine/storage/KeyValueStore.h"

namespace Engine {

namespace {

// Asks for the runtime on each call and keeps nothing, so the accessors below follow whichever one
// is current.
Runtime::Core& TheCore() { return Runtime::Get().core(); }

} // namespace

Clock& Clock::Get() { return *Runtime::Get().platform().clock; }
KeyValueStore& KeyValueStore::Get() { return *Runtime::Get().platform().store; }
Resources& Resources::Get() { return TheCore().resources; }
SceneManager& SceneManager::Get() { return TheCore().scenes; }
Scheduler& Scheduler::Get() { return TheCore().scheduler; }
std::vector<std::string>& Layers::names() { return TheCore().layerNames; }

float Random::value() { return TheCore().random.value(); }
float Random::Range(float min, float max) { return TheCore().random.Range(min, max); }
int Random::Range(int min, int max) { return TheCore().random.Range(min, max); }
std::uint64_t Random::state() { return TheCore().random.state(); }

// Inside a fixed step the fixed length is returned, so the same movement code works in
// `FixedUpdate` and `Update`; `unscaledDeltaTime` makes no such switch.
float Time::deltaTime() { return TheCore().times.isInFixedStep ? kFixedDeltaTime : TheCore().times.deltaTime; }
float Time::unscaledDeltaTime() { return TheCore().times.unscaledDeltaTime; }
double Time::time() { return TheCore().times.time; }
double Time::unscaledTime() { return TheCore().times.unscaledTime; }
// A lead of a whole fixed step gives 0, a quarter of a step gives 0.75 and none gives 1; the clamp
// covers leads outside that range.
float Time::fixedStepFraction() { return Clamp01(1 - float(TheCore().times.physicsLead) / kFixedDeltaTime); }
std::int64_t Time::frameCount() { return TheCore().times.frameCount; }
float Time::timeScale() { return TheCore().times.timeScale; }
// 250 becomes 100; negative values become 0, and so does NaN, since it fails the comparison.
void Time::timeScale(float value) { TheCore().times.timeScale = value > 0 ? std::min(value, 100.0f) : 0; }

} // namespace Engine
