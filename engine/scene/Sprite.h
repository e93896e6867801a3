#pragma once
// An image, or a rectangle of one, drawn as a tinted quad. The content size is the rectangle's.
//
// Ownership: the sprite retains its texture while it shows it; the texture cache keeps a
// reference of its own for images loaded by file name.

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class Sprite : public Node {
public:
    /// A sprite without a texture (draws nothing), autoreleased.
    static Sprite* create();
    /// The whole image `file` (through the texture cache). Null and a log line when it cannot load.
    static Sprite* create(const std::string& file);
    /// A rectangle (in image pixels, origin top-left) of `file`.
    static Sprite* create(const std::string& file, const Rect& rect);
    /// The whole texture. Null (and a log line) for a null texture.
    static Sprite* createWithTexture(Texture2D* texture);
    /// A rectangle (in image pixels, origin top-left) of the texture.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    ~Sprite() override;

    const char* typeName() const override { return "Sprite"; }

    /// Shows the whole image `file`; false (and a log line, the old image stays) when it cannot load.
    bool setTexture(const std::string& file);
    /// Shows the whole texture (null: nothing).
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }
    /// Shows a rectangle of the texture (image pixels, origin top-left); resizes the content.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_textureRect; }
    /// True once a rectangle was chosen explicitly (createWithTexture(tex, rect), setTextureRect).
    bool hasCustomTextureRect() const { return m_customRect; }
    /// The file name as given when the image was chosen; for a texture, the name the texture
    /// cache first loaded it by (empty for a texture without a file).
    const std::string& getImagePath() const { return m_imagePath; }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    void draw(DrawList& list, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

protected:
    Sprite();
    template <typename Init>
    static Sprite* make(Init init) {
        Sprite* sprite = new Sprite();
        if (!init(sprite)) {
            delete sprite;
            return nullptr;
        }
        sprite->autorelease();
        return sprite;
    }
    /// Normalised texture coordinates of the current rectangle (flips applied).
    void textureCoords(float& u0, float& v0, float& u1, float& v1) const;

    Texture2D* m_texture = nullptr;  // retained
    Rect m_textureRect;
    bool m_customRect = false;
    std::string m_imagePath;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace engine
