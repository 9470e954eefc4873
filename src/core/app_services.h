#pragma once

#include <QtGlobal>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

class CitiesService;
class ConnectivityChecker;
class FilePicker;
class NetworkHandler;
class Preferences;
struct ScreenMemory;
class StoreVersion;
class UrlLauncher;

// The state holders subsystems keep per window between their screens, found by their type: the shell makes each
// one and adds it, so the core names none of them.
class StateHolders {
public:
    template <class T> void add(T& holder) { m_holders[std::type_index(typeid(T))] = &holder; }
    template <class T> T& get() const {
        const auto found = m_holders.find(std::type_index(typeid(T)));
        if (found == m_holders.end())
            qFatal("No state holder %s was added for this window", typeid(T).name());
        return *static_cast<T*>(found->second);
    }

private:
    std::unordered_map<std::type_index, void*> m_holders;
};

// What screens need from the application, handed down through the Navigator; every member is always there.
struct AppServices {
    Preferences& preferences;
    NetworkHandler& network;
    UrlLauncher& urlLauncher;
    FilePicker& filePicker;
    StoreVersion& storeVersion;
    ConnectivityChecker& connectivity;
    // The purchase-order description suggestions, which outlive every form.
    CitiesService& citiesService;
    ScreenMemory& screenMemory;
    // The construction schedule's two holders and the sales leads' values between openings.
    StateHolders& holders;
};
