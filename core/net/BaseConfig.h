#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Logger.h"
#include "core/Utility.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

// One section of remote configuration: one key of the service whose value is one JSON object.
class BaseConfig : public Engine::Component {
public:
    // The section's id; the service key is this id in lower case.
    std::string remoteConfingID;
    // A settings key under which a default text for the section may be stored.
    std::string CONFIG_PREFS_KEY;
    // The section's built-in default JSON text.
    std::string _defaultConfigString;

    // The text stored under CONFIG_PREFS_KEY, or _defaultConfigString when that key is absent.
    std::string DefaultConfigPrefs() const;
    void DefaultConfigPrefs(std::string_view text);
    std::string GetDefaultString() const { return DefaultConfigPrefs(); }

    std::string Key() const;

    // Parses the text and hands the record on.
    virtual void Init(std::string configString) = 0;

protected:
    // A text that is not a readable record of the section (a hand-edited value on the server, a
    // truncated answer) must not leave the feature without values or stop the other sections, so
    // the section falls back to its own default text.
    template <class T>
    std::optional<T> ReadRecord(std::string_view configString) const {
        if (auto record = Utility::DeserializeObject<T>(configString)) return record;
        Logger::LogError(remoteConfingID + ": the value is not a record of this section; its default is used");
        return Utility::DeserializeObject<T>(GetDefaultString());
    }
    // The text itself when it reads as a record of type T, else the default text.
    template <class T>
    std::optional<std::string> ReadText(const std::string& configString) const {
        if (Utility::DeserializeObject<T>(configString)) return configString;
        Logger::LogError(remoteConfingID + ": the value is not a record of this section; its default is used");
        auto fallback = GetDefaultString();
        if (Utility::DeserializeObject<T>(fallback)) return fallback;
        return std::nullopt;
    }
};

}  // namespace Kovra::Verivi
