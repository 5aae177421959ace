// Anchor of the engine-side utility library: keeps the library non-empty while it grows.
namespace Assets::Scripts::UUtility {
[[maybe_unused]] constexpr int kLibraryAnchor = 0;
}  // namespace Assets::Scripts::UUtility
