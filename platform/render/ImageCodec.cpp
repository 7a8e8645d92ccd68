#include "platform/render/ImageCodec.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
// Not used here any more; the tests make their JPEG photos with it.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/core/WorkerPool.h"

namespace platform {
namespace {

// PNGs are written fast rather than small: zlib's quickest level on rows filtered by their left
// neighbours is a tenth of the default's time and about the size the old writer made. Large
// pictures are compressed in bands of rows on the worker threads, each band its own piece of one
// deflate stream (ending on a byte with a sync flush), as parallel gzip writers do.
constexpr int kCompressionLevel = 1;
constexpr size_t kBandBytes = 256 * 1024;

void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t size) {
    PutBig32(out, static_cast<uint32_t>(size));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    PutBig32(out, static_cast<uint32_t>(crc));
}

struct Band {
    std::vector<uint8_t> filtered;  // the rows as the file holds them, each after its filter byte
    std::vector<uint8_t> deflated;
    uLong adler{0};
    bool ok{false};
};

// Rows [first, last) of the file (top row first) filtered by their left neighbours ("Sub"), then
// deflated; the last band ends the stream.
void MakeBand(int width, const ImageCodec::PngRows& rows, int channels, int first, int last, bool final,
              Band& band) {
    const size_t rowBytes = static_cast<size_t>(width) * channels;
    band.filtered.resize((rowBytes + 1) * static_cast<size_t>(last - first));
    std::vector<uint8_t> scratch(static_cast<size_t>(width) * 4);
    uint8_t* out = band.filtered.data();
    for (int y = first; y < last; ++y) {
        const uint8_t* in = rows(y, scratch.data());
        *out++ = 1;  // Sub
        uint8_t left[4] = {0, 0, 0, 0};
        for (int x = 0; x < width; ++x, in += 4)
            for (int c = 0; c < channels; ++c) {
                *out++ = static_cast<uint8_t>(in[c] - left[c]);
                left[c] = in[c];
            }
    }
    band.adler = adler32(1, band.filtered.data(), static_cast<uInt>(band.filtered.size()));
    z_stream z{};
    if (deflateInit2(&z, kCompressionLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    band.deflated.resize(deflateBound(&z, static_cast<uLong>(band.filtered.size())) + 16);
    z.next_in = band.filtered.data();
    z.avail_in = static_cast<uInt>(band.filtered.size());
    z.next_out = band.deflated.data();
    z.avail_out = static_cast<uInt>(band.deflated.size());
    int result = deflate(&z, final ? Z_FINISH : Z_SYNC_FLUSH);
    band.ok = final ? result == Z_STREAM_END : result == Z_OK && z.avail_in == 0;
    band.deflated.resize(z.total_out);
    band.deflated.shrink_to_fit();  // every band waits for the last: only what it holds
    deflateEnd(&z);
    std::vector<uint8_t>().swap(band.filtered);
}

bool WriteBytes(const std::vector<uint8_t>& bytes, const std::string& path) {
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct PngBytes {
    const std::vector<uint8_t>* bytes{nullptr};
    size_t read{0};
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t size) {
    auto* in = static_cast<PngBytes*>(png_get_io_ptr(png));
    if (size > in->bytes->size() - in->read) png_error(png, "truncated");
    std::memcpy(out, in->bytes->data() + in->read, size);
    in->read += size;
}

void IgnorePngWarning(png_structp, png_const_charp) {}

// libpng writes the rows straight into the texels, bottom row first: no picture-sized buffer on
// the way (a large atlas would otherwise need three times its size while it decodes). Colours come
// as they are in the file, as stb gives them: no gamma applied, 16-bit channels cut to their high
// byte, checksums not enforced. `texels` holds `region` (texture rows, from the bottom): the whole
// picture, or a part, for which the file is read from its top down to the part's top row and no
// further, each row let go once its part is copied (interlaced pictures, whose rows come in several
// passes, are not read in part).
bool DecodePng(const std::vector<uint8_t>& bytes, int width, int height, RectInt region,
               std::vector<uint8_t>& texels) {
    const bool whole = region == RectInt{0, 0, width, height};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnorePngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows;
    std::vector<uint8_t> row;
    if (whole) {
        rows.resize(static_cast<size_t>(height));
        for (int y = 0; y < height; ++y)
            rows[static_cast<size_t>(y)] = &texels[static_cast<size_t>(height - 1 - y) * width * 4];
    } else {
        row.resize(static_cast<size_t>(width) * 4);
    }
    PngBytes in{&bytes, 0};
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_set_read_fn(png, &in, ReadPngBytes);
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(width) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(height))
        png_error(png, "size changed");
    if (!whole && png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) png_error(png, "interlaced");
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    if (whole) png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_error(png, "not RGBA");
    if (whole) {
        png_read_image(png, rows.data());
    } else {
        const int first = height - region.y - region.height, last = height - region.y;  // file rows
        const size_t partBytes = static_cast<size_t>(region.width) * 4;
        for (int fileRow = 0; fileRow < last; ++fileRow) {
            png_read_row(png, row.data(), nullptr);
            if (fileRow < first) continue;
            int texelRow = height - 1 - fileRow - region.y;
            std::memcpy(&texels[static_cast<size_t>(texelRow) * partBytes],
                        &row[static_cast<size_t>(region.x) * 4], partBytes);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Decodes `bytes` into `texels`, bottom row first, when the picture is `width` × `height`.
bool DecodeInto(const std::vector<uint8_t>& bytes, int width, int height, std::vector<uint8_t>& texels) {
    if (texels.size() != static_cast<size_t>(width) * height * 4) return false;
    if (bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0)
        return DecodePng(bytes, width, height, {0, 0, width, height}, texels);
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) return false;
    bool fits = w == width && h == height;
    size_t row = static_cast<size_t>(w) * 4;
    if (fits)
        for (int y = 0; y < h; ++y)
            std::memcpy(&texels[static_cast<size_t>(h - 1 - y) * row], pixels + static_cast<size_t>(y) * row,
                        row);
    stbi_image_free(pixels);
    return fits;
}

// The texels of `region` (texture rows) of the `width` × `height` picture in `bytes`.
bool DecodeRegionInto(const std::vector<uint8_t>& bytes, int width, int height, RectInt region,
                      std::vector<uint8_t>& texels) {
    if (bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0 &&
        DecodePng(bytes, width, height, region, texels))
        return true;
    // Other pictures are decoded whole for the moment it takes to copy the part out.
    std::vector<uint8_t> whole(static_cast<size_t>(width) * height * 4);
    if (!DecodeInto(bytes, width, height, whole)) return false;
    const size_t partBytes = static_cast<size_t>(region.width) * 4;
    for (int y = 0; y < region.height; ++y)
        std::memcpy(&texels[static_cast<size_t>(y) * partBytes],
                    &whole[(static_cast<size_t>(region.y + y) * width + region.x) * 4], partBytes);
    return true;
}

}  // namespace

TexturePtr ImageCodec::Decode(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels))
        return nullptr;
    auto tex = Texture2D::Create(w, h);
    if (!DecodeInto(bytes, w, h, tex->data())) return nullptr;
    tex->Apply();
    return tex;
}

TexturePtr ImageCodec::DecodeReleasable(std::vector<uint8_t> bytes) {
    if (bytes.empty()) return nullptr;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels))
        return nullptr;
    // Decoded now, so that a picture that does not decode is null as with Decode; the first read
    // takes these texels instead of decoding again.
    auto first = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (!DecodeInto(bytes, w, h, *first)) return nullptr;
    auto encoded = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    return Texture2D::Deferred(
        w, h,
        [encoded, first, w, h](std::vector<uint8_t>& texels) {
            if (!first->empty()) {
                texels.swap(*first);
                std::vector<uint8_t>().swap(*first);
                return true;
            }
            return DecodeInto(*encoded, w, h, texels);
        },
        [encoded, w, h](RectInt region, std::vector<uint8_t>& texels) {
            return DecodeRegionInto(*encoded, w, h, region, texels);
        });
}

TexturePtr ImageCodec::LoadFile(const std::string& path) {
    auto bytes = ReadBytes(path);
    return bytes ? Decode(*bytes) : nullptr;
}

TexturePtr ImageCodec::OpenFile(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    int w = 0, h = 0, channels = 0;
    bool picture = stbi_info_from_file(file, &w, &h, &channels) != 0;
    std::fclose(file);
    if (!picture || w <= 0 || h <= 0) return nullptr;
    return Texture2D::Deferred(
        w, h,
        [path, w, h](std::vector<uint8_t>& texels) {
            auto bytes = ReadBytes(path);
            return bytes && DecodeInto(*bytes, w, h, texels);
        },
        [path, w, h](RectInt region, std::vector<uint8_t>& texels) {
            auto bytes = ReadBytes(path);
            return bytes && DecodeRegionInto(*bytes, w, h, region, texels);
        });
}

std::vector<uint8_t> ImageCodec::EncodePng(const Texture2D& texture) {
    const int width = texture.width(), height = texture.height();
    const auto& data = texture.data();
    bool opaque = true;
    for (size_t i = 3; i < data.size() && opaque; i += 4) opaque = data[i] == 255;
    return EncodePng(width, height, opaque, [&](int y, uint8_t*) {
        return data.data() + static_cast<size_t>(height - 1 - y) * width * 4;
    });
}

std::vector<uint8_t> ImageCodec::EncodePng(int width, int height, bool opaque, const PngRows& rows) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0) return out;
    // An opaque picture (a thumbnail, a screenshot) is written as 24-bit colour.
    const int channels = opaque ? 3 : 4;
    const size_t rowBytes = static_cast<size_t>(width) * channels + 1;
    const int rowsPerBand = static_cast<int>(std::max<size_t>(1, kBandBytes / rowBytes));
    const int bands = (height + rowsPerBand - 1) / rowsPerBand;
    std::vector<Band> made(static_cast<size_t>(bands));
    WorkerPool::Shared().Run(bands, bands, [&](int i) {
        int first = i * rowsPerBand, last = std::min(height, first + rowsPerBand);
        MakeBand(width, rows, channels, first, last, i == bands - 1, made[static_cast<size_t>(i)]);
    });

    static const uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.assign(std::begin(kSignature), std::end(kSignature));
    std::vector<uint8_t> header;
    PutBig32(header, static_cast<uint32_t>(width));
    PutBig32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, static_cast<uint8_t>(opaque ? 2 : 6), 0, 0, 0});
    PutChunk(out, "IHDR", header.data(), header.size());

    // The data chunk is put together in place: the stream is never held twice.
    size_t streamBytes = 2 + 4;  // zlib header, Adler-32
    for (const Band& band : made) {
        if (!band.ok) return {};
        streamBytes += band.deflated.size();
    }
    out.reserve(out.size() + 12 + streamBytes + 12);
    PutBig32(out, static_cast<uint32_t>(streamBytes));
    const size_t chunk = out.size();
    out.insert(out.end(), {'I', 'D', 'A', 'T', 0x78, 0x01});  // zlib header: deflate, 32 KB window, fastest
    uLong adler = 1;
    for (int i = 0; i < bands; ++i) {
        std::vector<uint8_t>& deflated = made[static_cast<size_t>(i)].deflated;
        out.insert(out.end(), deflated.begin(), deflated.end());
        std::vector<uint8_t>().swap(deflated);
        int rowsHere = std::min(height, (i + 1) * rowsPerBand) - i * rowsPerBand;
        adler = adler32_combine(adler, made[static_cast<size_t>(i)].adler,
                                static_cast<z_off_t>(rowBytes) * rowsHere);
    }
    PutBig32(out, static_cast<uint32_t>(adler));
    uLong crc = crc32(0, out.data() + chunk, static_cast<uInt>(out.size() - chunk));
    PutBig32(out, static_cast<uint32_t>(crc));
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

bool ImageCodec::WritePng(const Texture2D& texture, const std::string& path) {
    return WriteBytes(EncodePng(texture), path);
}

bool ImageCodec::WritePng(int width, int height, bool opaque, const PngRows& rows, const std::string& path) {
    return WriteBytes(EncodePng(width, height, opaque, rows), path);
}

}  // namespace platform
