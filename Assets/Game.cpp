// Anchor of the game library: its sources are the folders listed in Assets/CMakeLists.txt.
namespace Assets {
[[maybe_unused]] constexpr int kGameLibraryAnchor = 0;
}  // namespace Assets
