#pragma once

class CitiesService;
class ConnectivityChecker;
class FetchApiProvider;
class FilePicker;
class HomeProvider;
class NetworkHandler;
class Preferences;
class SalesLeadState;
struct ScreenMemory;
class StoreVersion;
class UrlLauncher;

// What screens need from the application, handed down through the Navigator; every member is always there.
struct AppServices {
    Preferences& preferences;
    NetworkHandler& network;
    UrlLauncher& urlLauncher;
    FilePicker& filePicker;
    StoreVersion& storeVersion;
    ConnectivityChecker& connectivity;
    // The construction schedule's two state holders, one per window.
    HomeProvider& homeProvider;
    FetchApiProvider& fetchApiProvider;
    // The purchase-order description suggestions, which outlive every form.
    CitiesService& citiesService;
    // The lead list's and the lead detail's values between openings.
    SalesLeadState& salesLeadState;
    ScreenMemory& screenMemory;
};
