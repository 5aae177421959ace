/*
 * Keeps a short list of texture slots, one per property name, searched from the front. Reads go
 * through find and fall back on defaults without adding anything; writes go through slot, which
 * appends a default entry for a new name. So setting only an offset also makes hasTexture true,
 * with an empty texture name.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name) : mName(std::move(name)) {}

const Material::TextureSlot* Material::find(std::string_view property) const {
    for (const auto& s : mTextures) {
        if (s.property == property) {
            return &s;
        }
    }
    return nullptr;
}

Material::TextureSlot& Material::slot(std::string_view property) {
    for (auto& s : mTextures) {
        if (s.property == property) {
            return s;
        }
    }
    // Appending may move the whole vector, so references from slot or texture do not outlive the
    // next new property.
    TextureSlot added;
    added.property = std::string(property);
    mTextures.push_back(std::move(added));
    return mTextures.back();
}

const std::string& Material::texture(std::string_view property) const {
    // Static because the caller gets a reference, which must outlive this call.
    static const std::string kNone;
    const TextureSlot* s = find(property);
    return s != nullptr ? s->texture : kNone;
}

void Material::setTexture(std::string_view property, std::string textureName) {
    slot(property).texture = std::move(textureName);
}

Vector2 Material::textureOffset(std::string_view property) const {
    const TextureSlot* s = find(property);
    return s != nullptr ? s->offset : Vector2::zero();
}

void Material::setTextureOffset(std::string_view property, Vector2 offset) {
    slot(property).offset = offset;
}

Vector2 Material::textureScale(std::string_view property) const {
    const TextureSlot* s = find(property);
    return s != nullptr ? s->scale : Vector2::one();
}

void Material::setTextureScale(std::string_view property, Vector2 scale) {
    slot(property).scale = scale;
}

}  // namespace engine
