#pragma once
// A nine-slice image: corners keep their size, edges and middle stretch to the content size.
// Ownership: retains its texture like Sprite.

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class Scale9Sprite : public Node {
public:
    /// Insets default to a third of each side. Null and a log line when the image cannot load.
    static Scale9Sprite* create(const std::string& file);
    /// capInsets: the stretchable middle, in image pixels (origin top-left).
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets);
    bool initWithFile(const std::string& file, const Rect& capInsets);
    ~Scale9Sprite() override;

    const char* typeName() const override { return "Scale9Sprite"; }

    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return m_capInsets; }
    Size getOriginalSize() const;
    Texture2D* getTexture() const { return m_texture; }
    const std::string& getImagePath() const { return m_imagePath; }

    void draw(DrawList& list, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

protected:
    Scale9Sprite() = default;

    Texture2D* m_texture = nullptr;  // retained
    Rect m_capInsets;
    std::string m_imagePath;
};

}  // namespace engine
