#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// How a renderer paints: a colour and named textures, each with an offset and a scale of its
// coordinates. The main texture is the property "_MainTex". Materials are shared by pointer; a
// renderer's material() gives it its own copy on first access (see Renderer).
class Material {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";

    explicit Material(std::string name = "Default-Material");
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }

    // Multiplies the picture's colours; opaque white by default.
    const Color& color() const { return mColor; }
    void setColor(const Color& color) { mColor = color; }

    // The resource path of the main texture; empty for none.
    const std::string& mainTexture() const { return texture(kMainTexture); }
    void setMainTexture(std::string textureName) { setTexture(kMainTexture, std::move(textureName)); }
    Vector2 mainTextureOffset() const { return textureOffset(kMainTexture); }
    void setMainTextureOffset(Vector2 offset) { setTextureOffset(kMainTexture, offset); }
    Vector2 mainTextureScale() const { return textureScale(kMainTexture); }
    void setMainTextureScale(Vector2 scale) { setTextureScale(kMainTexture, scale); }

    // Any texture property; an unknown one reads as no texture, offset (0, 0) and scale (1, 1).
    const std::string& texture(std::string_view property) const;
    void setTexture(std::string_view property, std::string textureName);
    Vector2 textureOffset(std::string_view property) const;
    void setTextureOffset(std::string_view property, Vector2 offset);
    Vector2 textureScale(std::string_view property) const;
    void setTextureScale(std::string_view property, Vector2 scale);
    bool hasTexture(std::string_view property) const { return find(property) != nullptr; }

private:
    struct TextureSlot {
        std::string property;
        std::string texture;
        Vector2 offset;
        Vector2 scale = Vector2::one();
    };

    const TextureSlot* find(std::string_view property) const;
    TextureSlot& slot(std::string_view property);

    std::string mName;
    Color mColor = Color::white();
    std::vector<TextureSlot> mTextures;
};

}  // namespace engine
