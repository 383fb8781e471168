/*
 * Gathers independent helpers for time text, random splits and strings, angles, screen ranges,
 * child removal and the local network address. Both GetTimeStringFromSeconds forms and GetTime
 * with an argument turn seconds into a bounded time span first, while the angle functions share
 * one unsigned angle and add a side to it. The screen checks turn a pixel position into a fraction
 * of the running app's size. Apart from the picture endpoint, which callers can change through a
 * reference, no state is kept here between calls.
 */
#include "core/Utility.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <netdb.h>
#include <unistd.h>
#include <utility>

#include "core/DeviceClock.h"
#include "core/Logger.h"
#include "engine/app/App.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/time/TimeSpan.h"

namespace Kovra::Verivi {

namespace {

// Both numbers arrive as long, so patterns must use %ld whatever integer type the caller had. Text
// beyond 63 characters is cut off.
std::string Format(const char* pattern, long a, long b) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

std::string Format(const char* pattern, long a) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, a);
    return buffer;
}

// Spans are kept within ±10 million days so that converting to ticks cannot overflow.
constexpr double kLongestSpanSeconds = 864e9;

// NaN becomes zero before the clamp, because converting NaN to an integer is undefined. Fractions
// smaller than a tick are dropped.
Engine::TimeSpan SpanOfSeconds(double seconds) {
    const double bounded = std::isnan(seconds) ? 0.0 : std::clamp(seconds, -kLongestSpanSeconds, kLongestSpanSeconds);
    return Engine::TimeSpan(static_cast<std::int64_t>(bounded * static_cast<double>(Engine::TimeSpan::TicksPerSecond)));
}

// Shows the two largest units from the first non-zero one down. For 90061 seconds, which is 1 day,
// 1 hour, 1 minute and 1 second, the day form gives "01d 01h" and the other "01h 01m".
std::string TimeString(Engine::TimeSpan span, bool withDays) {
    if (withDays && span.Days() > 0) return Format("%02ldd %02ldh", span.Days(), span.Hours());
    if (span.Hours() > 0) return Format("%02ldh %02ldm", span.Hours(), span.Minutes());
    if (span.Minutes() > 0) return Format("%02ldm %02lds", span.Minutes(), span.Seconds());
    return Format("%02lds", span.Seconds());
}

// The unsigned angle in degrees, 0 when either vector is too short to have a direction. The
// conversion to degrees is done in float so that a right angle reads exactly 90: in double it
// reads 90.0000025 and a perpendicular vector would count as lying beyond it.
float UnsignedAngle(Engine::Vector3 from, Engine::Vector3 to) {
    const double d = std::sqrt(static_cast<double>(from.sqrMagnitude()) * static_cast<double>(to.sqrMagnitude()));
    if (d < 1e-15) return 0.0f;
    // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
    // return NaN.
    const double cosine = std::clamp(static_cast<double>(Engine::Vector3::Dot(from, to)) / d, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine)) * 57.29578f;
}

// Positions off the screen count as its nearest edge, and an extent of zero or less gives 0
// instead of a division by zero.
float ScreenFraction(float position, int extent) {
    if (extent <= 0) return 0.0f;
    const float size = static_cast<float>(extent);
    return std::clamp(position, 0.0f, size) / size;
}

Engine::AppOptions ScreenOptions() {
    if (auto* app = Engine::App::Current()) return app->options();
    return Engine::AppOptions{};
}

template <class Destroy>
void DestroyEachChild(Engine::Transform* parent, Destroy destroy) {
    if (parent == nullptr) return;
    // The count is read once, and walking down from it works whether a destroyed child leaves the
    // parent at once or later.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        if (auto* child = parent->GetChild(i)) destroy(child->gameObject());
    }
}

}  // namespace

std::string Utility::GetTimeStringFromSeconds(double seconds) { return TimeString(SpanOfSeconds(seconds), true); }

std::string Utility::GetTimeStringFromSeconds(int seconds) { return TimeString(SpanOfSeconds(seconds), false); }

std::string Utility::ConvertSecondsToHMS(long totalSeconds) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02ldh %02ldm %02lds", totalSeconds / 3600, totalSeconds % 3600 / 60,
                  totalSeconds % 60);
    return buffer;
}

std::string Utility::GetTime(long seconds) {
    const Engine::TimeSpan span = SpanOfSeconds(static_cast<double>(seconds));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", span.Hours(), span.Minutes(), span.Seconds());
    return buffer;
}

std::int64_t Utility::GetTime() {
    const std::int64_t ticks = DeviceClock::Current().UtcNow().Ticks() - Engine::DateTime::UnixEpochTicks;
    // Adding half a millisecond before the integer division rounds to the nearest one, so 1.5 ms
    // reads 2 rather than 1.
    return (ticks + Engine::TimeSpan::TicksPerMillisecond / 2) / Engine::TimeSpan::TicksPerMillisecond;
}

std::int64_t Utility::GetCurrentSystemTickTime() { return DeviceClock::Current().ElapsedRealtime() / 1000; }

// The action is taken by value so that it lives in the coroutine's frame; a reference could dangle
// by the time the wait ends.
Engine::Routine Utility::WaitAndCallAction(std::function<void()> actionToCall, float waitTime) {
    co_await Engine::WaitForSeconds{waitTime};
    if (actionToCall) actionToCall();
}

// Places random cuts between 0 and the total and returns the gaps between them in random order.
// For 3 splits of 10 with min 2 the step is 3: the first cut is drawn from 2 up to 3, the second
// from two past the first up to 6, and the last is fixed at 10. Cuts 0, 2, 5, 10 give the parts 2,
// 3 and 5. A single split is the whole total.
std::vector<int> Utility::GetSplits(int totalSplits, int totalSum, int min) {
    Logger::Log("Total Splits: " + std::to_string(totalSplits));
    Logger::Log("Total Sum: " + std::to_string(totalSum));
    Logger::Log("Min: " + std::to_string(min));
    if (totalSplits < 0) {
        Logger::LogError("GetSplits: the count of splits is negative: " + std::to_string(totalSplits));
        return {};
    }
    if (totalSplits == 0) return {};

    Engine::RandomSource random;
    std::vector<int> cut(static_cast<std::size_t>(totalSplits) + 1, 0);
    cut[static_cast<std::size_t>(totalSplits)] = totalSum;
    if (totalSplits >= 2) {
        const int step = totalSum / totalSplits;
        // A min above the step, or below zero, would push a cut past the total or behind the last
        // one and leave a negative part; within 0 … step every part stays non-negative.
        const int least = std::clamp(min, 0, std::max(step, 0));
        // The bound grows by one step per cut, so for a non-negative total cut i is at most i
        // steps. Adding least, itself at most one step, therefore never passes the next bound. The
        // final part takes whatever the integer division left over.
        int bound = step;
        for (int i = 0; i <= totalSplits - 2; ++i) {
            const auto at = static_cast<std::size_t>(i);
            cut[at + 1] = random.Range(cut[at] + least, bound);
            bound += step;
        }
    }

    std::vector<std::pair<std::string, int>> keyed;
    keyed.reserve(static_cast<std::size_t>(totalSplits));
    for (int i = 0; i < totalSplits; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Each part is paired with a random key, and sorting by key does the shuffling. Without it
        // the part holding the remainder would always come last.
        keyed.emplace_back(random.NewGuid(), cut[at + 1] - cut[at]);
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> parts;
    parts.reserve(keyed.size());
    for (auto& [key, part] : keyed) parts.push_back(part);
    return parts;
}

// Scales the full price by the share of time left, rounding down: 50 gems with 30 of 100 seconds
// left cost 15. A total time of zero skips the division and ends at the minimum, and results above
// the int range are capped.
int Utility::GetGemsCountBasedOnTime(int totalTime, int totalGemsNeededToUnlock, int remainingTime) {
    // Widened so that a long timer with a high price cannot overflow the product.
    const std::int64_t g = totalTime == 0 ? 0
                                          : static_cast<std::int64_t>(totalGemsNeededToUnlock) * remainingTime / totalTime;
    return g > 2 ? static_cast<int>(std::min<std::int64_t>(g, INT32_MAX)) : 2;
}

// The upper bound of 16 must be exclusive, as the digits are indexed 0 to 15. A length of zero or
// less gives an empty string.
std::string Utility::GetHexString(int length) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (int i = 0; i < length; ++i) text.push_back(kDigits[Engine::Random::Range(0, 16)]);
    return text;
}

// Leading zeros can occur, so the result has to stay text to keep its length.
std::string Utility::GetRandomNumberInString(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text.push_back(static_cast<char>('0' + Engine::Random::Range(0, 10)));
    return text;
}

std::string Utility::FirstCapitalRestSmall(const std::string& str) {
    if (str.empty()) return str;
    std::string text = str;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes above 127 have where char is signed.
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    for (std::size_t i = 1; i < text.size(); ++i) {
        text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
    return text;
}

std::string& Utility::SocialPictureEndpoint() {
    static std::string endpoint = "http://127.0.0.1:7350/social";  // verivi-server's social stand-in
    return endpoint;
}

std::optional<std::string> Utility::GetFacebookPicURL(std::string_view userId) {
    // Emptiness is tested separately because all_of is true for an empty range.
    const bool numeric = !userId.empty() && userId.size() <= 32 &&
                         std::all_of(userId.begin(), userId.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!numeric) return std::nullopt;
    return SocialPictureEndpoint() + "/" + std::string(userId) + "/picture" + "?type=large";
}

// The sign tells whether the cross product points along the axis or against it. From (1,0,0) to
// (0,1,0) around (0,0,1) gives 90, and around (0,0,-1) it gives -90. A zero dot product counts as
// positive, so opposite vectors give 180.
float Utility::SignedAngle(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 axis) {
    const float angle = UnsignedAngle(from, to);
    const float side = Engine::Vector3::Dot(Engine::Vector3::Cross(from, to), axis);
    return side >= 0.0f ? angle : -angle;
}

// The plain angle covers half a turn, and the right vector decides which half. With from (0,1,0)
// and right (1,0,0), a target of (-1,0,0) is 90 from the start but 180 from right, so the result
// is 270. Exactly 90 from right stays in the first half, which makes a target equal to from read 0
// and not 360.
float Utility::Angle360(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 right) {
    const float angle = UnsignedAngle(from.normalized(), to.normalized());
    const double product = std::sqrt(static_cast<double>(right.sqrMagnitude()) * static_cast<double>(to.sqrMagnitude()));
    if (product >= 1e-15 && UnsignedAngle(right, to) > 90.0f) return 360.0f - angle;
    return angle;
}

// Compares distances from a, so c need not lie on the line: at 4 units out of 10 the result is
// 0.4. Points farther than b are capped at 1, and coinciding ends give 0.
float Utility::Vector3InverseLerp(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c) {
    const float whole = Engine::Vector3::Distance(a, b);
    if (whole == 0.0f) return 0.0f;
    return std::min(Engine::Vector3::Distance(a, c) / whole, 1.0f);
}

// The limits are fractions of the width, not pixels: 540 on a width of 1080 is tested as 0.5.
bool Utility::IsScreenPosXInRange(float screenPosX, float min, float max) {
    const float fraction = ScreenFraction(screenPosX, ScreenOptions().width);
    return min < fraction && fraction < max;
}

bool Utility::IsScreenPosYInRange(float screenPosY, float min, float max) {
    const float fraction = ScreenFraction(screenPosY, ScreenOptions().height);
    return min < fraction && fraction < max;
}

int Utility::LayerNumbersToMask(std::span<const int> layerNumbers) {
    std::uint32_t mask = 0;
    // Masking with 31 keeps the shift defined, so 32 sets the same bit as 0. Layers 0 and 3 give
    // 9, and repeated numbers change nothing.
    for (int n : layerNumbers) mask |= 1u << (static_cast<unsigned>(n) & 31u);
    return static_cast<int>(mask);
}

// Any value other than B maps to B.
CoinType Utility::GetOppositeCoinType(CoinType type) { return type == CoinType::B ? CoinType::A : CoinType::B; }

void Utility::DestroyChildren(Engine::Transform* parent) {
    DestroyEachChild(parent, [](Engine::GameObject* child) { Engine::Object::Destroy(child); });
}

void Utility::DestroyChildrenImmediate(Engine::Transform* parent) {
    DestroyEachChild(parent, [](Engine::GameObject* child) { Engine::Object::DestroyImmediate(child); });
}

int Utility::GetSumOfElements(const std::vector<int>& list) {
    int sum = 0;
    for (int v : list) sum += v;
    return sum;
}

float Utility::GetSumOfElements(const std::vector<float>& list) {
    float sum = 0.0f;
    for (float v : list) sum += v;
    return sum;
}

std::string Utility::GetLocalIPAdderss() {
    char host[256] = {};
    // One byte is held back so the zeroed buffer stays terminated even if a long name is cut.
    if (gethostname(host, sizeof host - 1) != 0) return "127.0.0.0";
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    const int rc = getaddrinfo(host, nullptr, &hints, &found);
    // An unknown name or one without an address is told apart from other look-up failures, which
    // get the other text.
    if (rc == EAI_NONAME || rc == EAI_NODATA) return "0.0.0.0";
    if (rc != 0) return "127.0.0.0";
    std::string text = "0.0.0.0";
    for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
        if (a->ai_family != AF_INET) continue;
        char buffer[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, buffer, sizeof buffer)) {
            text = buffer;
            // The first IPv4 entry wins; the break still leads to the release of the list below.
            break;
        }
    }
    freeaddrinfo(found);
    return text;
}

}  // namespace Kovra::Verivi
