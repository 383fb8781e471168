#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/CoinType.h"
#include "engine/json/JsonSerializer.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace Engine {
class Transform;
}

namespace Kovra::Verivi {

// The common helpers every subsystem uses. Stateless; main thread only.
class Utility {
public:
    // The general form; a pointer back into a record being written is left out, so loops end there.
    template <class T>
    static std::string SerializeObject(const T& objToSerialize) {
        return Engine::JsonSerializer::SerializeObject(objToSerialize);
    }

    // Nothing for an absent or malformed text; a malformed one is logged as an error.
    template <class T>
    static std::optional<T> DeserializeObject(std::string_view serializedString) {
        return Engine::JsonSerializer::DeserializeObject<T>(serializedString);
    }

    // "01d 01h", "01h 01m", "01m 01s" or "01s" by the largest non-zero component.
    static std::string GetTimeStringFromSeconds(double seconds);
    // The same without the day form: whole days are not shown.
    static std::string GetTimeStringFromSeconds(int seconds);
    // Hours are not wrapped at a day: 90061 reads "25h 01m 01s".
    static std::string ConvertSecondsToHMS(long totalSeconds);
    // "hh:mm:ss" of the hour of the day; whole days are dropped.
    static std::string GetTime(long seconds);
    // Milliseconds since 1970-01-01 UTC by the phone's clock.
    static std::int64_t GetTime();
    // Whole seconds since the phone started, sleep included.
    static std::int64_t GetCurrentSystemTickTime();

    // A routine for the caller to start on one of its components; it waits in game time, so pausing
    // and the time scale stretch it, and stopping the component drops the call.
    static Engine::Routine WaitAndCallAction(std::function<void()> actionToCall, float waitTime);

    // totalSplits parts adding up to totalSum, each cut at least min past the previous one, shuffled.
    static std::vector<int> GetSplits(int totalSplits, int totalSum, int min);
    // Never below 2 gems, also for a timer that has run out.
    static int GetGemsCountBasedOnTime(int totalTime, int totalGemsNeededToUnlock, int remainingTime);
    static std::string GetHexString(int length);
    static std::string GetRandomNumberInString(int length);
    static std::string FirstCapitalRestSmall(const std::string& str);

    // The address of a user's large profile picture, or nothing when the id is not a plain number.
    // Ids arrive from other phones; a slash, dot or query mark in one would pick another path or
    // query on the picture host.
    static std::optional<std::string> GetFacebookPicURL(std::string_view userId);
    // Where the social network serves pictures; a configuration value.
    static std::string& SocialPictureEndpoint();

    static float SignedAngle(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 axis);
    // 0 … 360 degrees, the side taken from whether `to` lies more than 90 degrees from `right`.
    static float Angle360(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 right);
    static float Vector3InverseLerp(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c);
    // Both bounds strict: a position clamped to the screen edge at min 0 is not in range.
    static bool IsScreenPosXInRange(float screenPosX, float min, float max);
    static bool IsScreenPosYInRange(float screenPosY, float min, float max);
    static int LayerNumbersToMask(std::span<const int> layerNumbers);
    static CoinType GetOppositeCoinType(CoinType type);

    // Last child first, so indices of the children still to go stay valid.
    static void DestroyChildren(Engine::Transform* parent);
    static void DestroyChildrenImmediate(Engine::Transform* parent);

    static int GetSumOfElements(const std::vector<int>& list);
    static float GetSumOfElements(const std::vector<float>& list);

    // "0.0.0.0" when the host has no IPv4 address, "127.0.0.0" when the look-up fails.
    static std::string GetLocalIPAdderss();

    // Replaces path + ".txt" with the object's JSON. The path must be one of the game's own.
    template <class T>
    static bool WriteToFile(const std::string& path, const T& obj) {
        std::ofstream out(path + ".txt", std::ios::binary | std::ios::trunc);
        out << SerializeObject(obj);
        return static_cast<bool>(out);
    }
};

}  // namespace Kovra::Verivi
