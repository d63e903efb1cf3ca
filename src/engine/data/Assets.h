#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/data/Record.h"

namespace soulstride {

/// The data assets under `assets/data/`, by resource path: "enemies/cobra" is `assets/data/enemies/cobra.json`.
/// Each is read once, strictly, and then shared by all who ask for it until the game quits.
class AssetStore final {
public:
    explicit AssetStore(std::filesystem::path root) : _root(std::move(root)) {}

    /// A missing or broken file logs an error and gives a default-constructed asset. `Members` may load other assets.
    template <class T>
    T& Load(std::string_view path) {
        auto& ofType = _loaded[&ASSET_TAG<T>];
        if (const auto found = ofType.find(path); found != ofType.end()) {
            return *static_cast<T*>(found->second.get());
        }
        const auto asset = std::make_shared<T>();
        ofType.emplace(path, asset);
        if (!Read(path, [&asset](Record& record) { record.Value(*asset); })) {
            *asset = T{};
        }
        return *asset;
    }

    /// Every asset in a folder and its sub-folders, ordered by path.
    template <class T>
    std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> assets;
        for (const std::string& path : List(folder)) {
            assets.push_back(&Load<T>(path));
        }
        return assets;
    }

    /// The resource paths in a folder and its sub-folders, in order.
    std::vector<std::string> List(std::string_view folder) const;
    /// The `assets/` folder itself.
    const std::filesystem::path& Root() const { return _root; }

private:
    template <class T>
    static constexpr char ASSET_TAG = 0;

    bool Read(std::string_view path, const Record::Visit& visit) const;

    std::filesystem::path _root;
    std::map<const void*, std::map<std::string, std::shared_ptr<void>, std::less<>>> _loaded;
};

AssetStore& Assets();

/// A member of one asset that names another by its resource path, and is resolved as it is read.
template <class T>
class AssetRef final {
public:
    AssetRef() = default;
    explicit AssetRef(std::string_view path) : _path(path), _asset(path.empty() ? nullptr : &Assets().Load<T>(path)) {}

    static std::optional<AssetRef> FromText(std::string_view path) { return AssetRef(path); }
    std::string ToText() const { return _path; }

    T* Get() const { return _asset; }
    T* operator->() const { return _asset; }
    T& operator*() const { return *_asset; }
    operator T*() const { return _asset; }

private:
    std::string _path;
    T* _asset = nullptr;
};

}  // namespace soulstride
