#pragma once

#include <string>
#include <string_view>

namespace soulstride {

enum class AdCompletionState { COMPLETED, SKIPPED, UNKNOWN };

/// A source of rewarded advertisements. It may call its listeners at any point of a frame, also from inside a request.
class AdService {
public:
    class InitializationListener {
    public:
        virtual void OnInitializationComplete() = 0;
        virtual void OnInitializationFailed(std::string_view error, std::string_view message) = 0;

    protected:
        ~InitializationListener() = default;
    };

    class LoadListener {
    public:
        virtual void OnAdLoaded(const std::string& placementId) = 0;
        virtual void OnAdFailedToLoad(const std::string& placementId, std::string_view error,
                                      std::string_view message) = 0;

    protected:
        ~LoadListener() = default;
    };

    class ShowListener {
    public:
        virtual void OnAdShowStart(const std::string& placementId) = 0;
        virtual void OnAdShowClick(const std::string& /*placementId*/) {}
        virtual void OnAdShowComplete(const std::string& placementId, AdCompletionState state) = 0;
        virtual void OnAdShowFailure(const std::string& placementId, std::string_view error,
                                     std::string_view message) = 0;

    protected:
        ~ShowListener() = default;
    };

    virtual ~AdService() = default;

    // A listener must live until it has been told the outcome.
    virtual void Initialize(const std::string& gameId, bool testMode, InitializationListener& listener) = 0;
    virtual void Load(const std::string& placementId, LoadListener& listener) = 0;
    virtual void Show(const std::string& placementId, ShowListener& listener) = 0;
};

}  // namespace soulstride
