// Anchor of the engine library: keeps the library non-empty while it grows.
namespace engine {
[[maybe_unused]] constexpr int kLibraryAnchor = 0;
}  // namespace engine
