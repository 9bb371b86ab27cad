#pragma once
// The install-attribution service: tells the app where its install came from. The local service takes
// its conversion data (the service's JSON text) from a setting or a file; given neither, it never calls
// back, as the real service does not when it has nothing to say. Callbacks arrive from Pump(), on the
// main thread, after Start().
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

class ConversionListener {
public:
    virtual ~ConversionListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void SetIsDebug(bool debug) = 0;
    // listener may be nullptr; it must outlive the service or be cleared with SetListener(nullptr).
    virtual void Init(std::string_view devKey, std::string_view appId, ConversionListener* listener) = 0;
    virtual void SetListener(ConversionListener* listener) = 0;
    virtual void Start() = 0;
    virtual void Pump() = 0;
    // Writes to the service's debug log (the platform log, only while debug is on).
    virtual void DebugLog(std::string_view text) = 0;

    // The service's JSON-text-to-map converter: the top-level properties of a JSON object, text values as
    // they are and other values as JSON text. Anything but a JSON object gives an empty map.
    static std::map<std::string, std::string> ConvertToMap(std::string_view json);
};

class LocalAttribution final : public AttributionService {
public:
    struct Options {
        std::string conversionData;           // used when not empty
        std::filesystem::path conversionFile; // read at Start when conversionData is empty
    };
    explicit LocalAttribution(Options options = {});

    void SetIsDebug(bool debug) override { debug_ = debug; }
    void Init(std::string_view devKey, std::string_view appId, ConversionListener* listener) override;
    void SetListener(ConversionListener* listener) override { listener_ = listener; }
    void Start() override;
    void Pump() override;
    void DebugLog(std::string_view text) override;

    bool Initialised() const { return initialised_; }

private:
    Options options_;
    ConversionListener* listener_ = nullptr;
    bool debug_ = false;
    bool initialised_ = false;
    bool pending_ = false;
};
