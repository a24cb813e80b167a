// The one source that compiles stb_image: PNG only, read from memory, with the inflate that PNG needs (and
// that the REXPaint reader uses). Its own bound on a side is far above the engine's, which the callers check
// from the image's header before decoding.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 16384
#include <stb_image.h>
