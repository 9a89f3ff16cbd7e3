/*
 * Checks the SWF writer from the bottom up: bit fields, tags, shapes, action bytecode, whole
 * movies, screen video and finally the generated content. Small structures are compared byte for
 * byte with hand-written hex, while larger ones are read back through lerSwf or the small decoders
 * here. DecodificadorTela keeps its picture from one frame to the next, so a stream must be fed to
 * it in order, starting with its first frame.
 */
#include <gtest/gtest.h>

#include "support/Erros.h"
#include "tools/swf/ConteudoSwf.h"
#include "tools/swf/ScreenVideo.h"
#include "tools/swf/SwfActions.h"
#include "tools/swf/SwfLeitor.h"
#include "tools/swf/SwfWriter.h"

#include <cstring>
#include <functional>
#include <set>

using namespace swf;

namespace
{

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Comparing text instead of raw bytes makes a failed expectation print both sides as readable hex.
std::string emHex(const QByteArray &bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

// MSB-first reader, written apart from the writer so both cannot share a mistake.
class LeitorBits
{
public:
    // Keeps a reference, not a copy, so the array must outlive the reader.
    explicit LeitorBits(const QByteArray &b, qsizetype byte = 0) : FBytes(b), FBit(byte * 8) {}
    // Takes bits from the top of each byte down and moves the position on. From 78 (0111 1000),
    // u(5) gives 01111 = 15 and leaves the last three bits for the next call.
    uint64_t u(int n)
    {
        uint64_t v = 0;
        for (int i = 0; i < n; ++i, ++FBit)
            v = (v << 1) | ((uint8_t(FBytes.at(FBit / 8)) >> (7 - FBit % 8)) & 1);
        return v;
    }
    int64_t s(int n)
    {
        const uint64_t v = u(n);
        // Two's complement: with the top bit set, 2^n is subtracted. Four bits 1011 read as 11,
        // and 11 - 16 = -5. A width of 0 gives 0 and must skip the test of the top bit, whose
        // shift would be negative.
        return (n && (v >> (n - 1)) & 1) ? int64_t(v) - (int64_t(1) << n) : int64_t(v);
    }
    // Rounds up to a whole byte: after 13 bits the next field starts at byte 2, and after exactly
    // 16 bits it is byte 2 as well.
    qsizetype proximoByte() const { return (FBit + 7) / 8; }

private:
    const QByteArray &FBytes;
    qsizetype FBit;
};

// Scale and rotation each have a presence bit; when it is 0 the part keeps the default of Matrix.
// Translation has no such bit and is always read, a width of 0 meaning no movement. Scale and
// rotation are 16.16 fixed point, hence the division by 65536, while translation stays in twips.
Matrix lerMatriz(const QByteArray &b)
{
    LeitorBits r(b);
    Matrix m;
    if (r.u(1)) {
        const int n = int(r.u(5));
        m.scaleX = r.s(n) / 65536.0;
        m.scaleY = r.s(n) / 65536.0;
    }
    if (r.u(1)) {
        const int n = int(r.u(5));
        m.rotateSkew0 = r.s(n) / 65536.0;
        m.rotateSkew1 = r.s(n) / 65536.0;
    }
    const int n = int(r.u(5));
    m.translateX = int(r.s(n));
    m.translateY = int(r.s(n));
    return m;
}

// Variable name of a DefineEditText body (every field the writer makes has font, colour, layout).
QString variavelDoCampo(const QByteArray &corpo)
{
    // Starts after the two-byte character id, at the bounds rectangle.
    LeitorBits r(corpo, 2);
    const int n = int(r.u(5));
    // Skips the four rectangle values in one go. With wide fields this can pass 64 bits, but the
    // result is thrown away and only the position counts.
    r.u(4 * n);
    // The rectangle is padded to a whole byte; then come flags (2), font id (2), font height (2),
    // colour (4) and layout (9). The sum holds only for fields with all of these parts, since an
    // absent part takes no bytes.
    qsizetype i = r.proximoByte() + 2 + 2 + 2 + 4 + 9;
    const qsizetype fim = corpo.indexOf('\0', i);
    return QString::fromUtf8(corpo.mid(i, fim - i));
}

// Screen Video decoder after the format's description: blocks from the bottom-left, rows of a
// block from its bottom, BGR pixels; a zero size keeps the block of the previous frame.
struct DecodificadorTela {
    int w = 0, h = 0;
    // Survives between calls, because blocks that are not sent keep what is here. Being empty
    // marks that no frame has been decoded yet.
    std::vector<uint8_t> rgb; // rows from the top
    int blocosEnviados = 0;   // in the last frame
    // Returns false for another codec, a block that does not inflate to its exact size, bytes left
    // over at the end, or a key flag that disagrees with the blocks sent. chave is set even when
    // the result is false.
    bool decodificar(const QByteArray &quadro, bool &chave)
    {
        // The high half of the first byte is the frame type and the low half the codec: 0x13 is a
        // key frame and 0x23 an inter frame, both in codec 3.
        chave = (uint8_t(quadro[0]) >> 4) == 1;
        if ((uint8_t(quadro[0]) & 0x0F) != 3)
            return false;
        LeitorBits r(quadro, 1);
        // The reads must keep this order, as each moves the reader on. Block sizes are stored as
        // size / 16 - 1, so a 16-pixel block is 0. The four fields take 32 bits, bytes 1 to 4,
        // which is why block data starts at 5.
        const int bw = int(r.u(4) + 1) * 16, largura = int(r.u(12));
        const int bh = int(r.u(4) + 1) * 16, altura = int(r.u(12));
        // Only the first frame sets the size; later ones are decoded into the same buffer.
        if (rgb.empty()) {
            w = largura;
            h = altura;
            rgb.assign(size_t(w) * h * 3, 0);
        }
        qsizetype i = 5;
        bool todos = true;
        blocosEnviados = 0;
        for (int by = 0; by < h; by += bh)
            for (int bx = 0; bx < w; bx += bw) {
                // The compressed length comes high byte first, unlike the low-byte-first numbers
                // in the tags.
                const int tam = (uint8_t(quadro[i]) << 8) | uint8_t(quadro[i + 1]);
                i += 2;
                if (!tam) {
                    todos = false;
                    continue;
                }
                ++blocosEnviados;
                bool ok = false;
                const QByteArray px = zlibInflate(quadro.mid(i, tam), &ok);
                i += tam;
                // Blocks at the right and top edges are cut to the picture. A 50 x 40 picture with
                // 16-pixel blocks has columns of 16, 16, 16 and 2 pixels and rows of 16, 16 and 8.
                const int cw = std::min(bw, w - bx), ch = std::min(bh, h - by);
                if (!ok || px.size() != cw * ch * 3)
                    return false;
                for (int row = 0; row < ch; ++row)
                    for (int x = 0; x < cw; ++x) {
                        // Turns the bottom-up rows over: with h = 40, the block at by = 32 has its
                        // last row, 7, land on 40 - 1 - 39 = 0, the top line.
                        uint8_t *d = &rgb[(size_t(h - 1 - (by + row)) * w + bx + x) * 3];
                        const char *s = px.constData() + (row * cw + x) * 3;
                        d[0] = uint8_t(s[2]);
                        d[1] = uint8_t(s[1]);
                        d[2] = uint8_t(s[0]);
                    }
            }
        // The frame must be used up to its last byte, and it must be marked as a key frame exactly
        // when every block was sent.
        return i == quadro.size() && todos == chave;
    }
    // Compares over the decoded size, so img must be at least that large. Alpha takes no part.
    bool igual(const RgbImage &img) const
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (std::memcmp(img.pixel(x, y), &rgb[(size_t(y) * w + x) * 3], 3))
                    return false;
        return true;
    }
};

// Keeps the order of the movie and searches only the list given, so tags nested in a sprite are
// not found unless its own list is passed.
std::vector<TagLido> tagsDoCodigo(const std::vector<TagLido> &tags, int codigo)
{
    std::vector<TagLido> achadas;
    for (const TagLido &t : tags)
        if (t.codigo == codigo)
            achadas.push_back(t);
    return achadas;
}

} // namespace

// One width serves all four values, so the widest decides. 11000 needs 14 bits plus a sign, so 15:
// 5 + 4 * 15 = 65 bits, padded to 9 bytes. An all-zero rectangle has width 0 and fits in one byte.
// In the last case -1 would fit in one bit, but 1 needs two.
TEST(SwfBits, RectanglesPackToTheFewestBitsThatHoldEveryValue)
{
    struct Caso {
        Rect r;
        const char *bytes;
    } casos[] = {
        {{0, 11000, 0, 8000}, "78 00 05 5F 00 00 0F A0 00"}, // the classic 550 x 400 stage
        {{0, 0, 0, 0}, "00"},
        {{-1, 1, -1, 1}, "16 E8"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(emHex(encodeRect(c.r)), emHex(hex(c.bytes)));
}

TEST(SwfBits, MatricesWriteOnlyThePartsTheyHaveAndReadBack)
{
    EXPECT_EQ(encodeMatrix(Matrix{}).toHex(), "00");
    // Two absent parts, width 9, then 200 and -100 twips for 10 and -5 pixels: 2 + 5 + 18 = 25
    // bits, so four bytes.
    EXPECT_EQ(emHex(encodeMatrix(Matrix::translation(10, -5))), emHex(hex("12 C8 CE 00")));

    // The fractions are exact in 16.16, so they can be compared without a tolerance. The
    // translation is set directly in twips here, not in pixels.
    Matrix m;
    m.scaleX = 2.0;
    m.scaleY = 0.5;
    m.rotateSkew0 = -0.25;
    m.rotateSkew1 = 0.75;
    m.translateX = -32000;
    m.translateY = 7;
    const Matrix lida = lerMatriz(encodeMatrix(m));
    EXPECT_EQ(lida.scaleX, 2.0);
    EXPECT_EQ(lida.scaleY, 0.5);
    EXPECT_EQ(lida.rotateSkew0, -0.25);
    EXPECT_EQ(lida.rotateSkew1, 0.75);
    EXPECT_EQ(lida.translateX, -32000);
    EXPECT_EQ(lida.translateY, 7);
}

// The sign takes a bit of its own: 1 is 01, while -1 is a single 1. Nine bits cover -256 to 255.
// Three bits hold at most 7 unsigned and 3 signed, so 8 and 4 must throw and not be cut short.
TEST(SwfBits, BitFieldsRefuseValuesThatDoNotFit)
{
    EXPECT_EQ(bitsSigned(-1), 1);
    EXPECT_EQ(bitsSigned(1), 2);
    EXPECT_EQ(bitsSigned(-256), 9);
    EXPECT_EQ(bitsSigned(255), 9);
    BitWriter w;
    EXPECT_THROW(w.writeUBits(3, 8), std::invalid_argument);
    EXPECT_THROW(w.writeSBits(3, 4), std::invalid_argument);
}

TEST(SwfTags, HeadersAreShortUpTo62BytesAndLongFrom63)
{
    // 62 is the largest length the six-bit field can state, since 63 is the mark for the long
    // form.
    const QByteArray curta = encodeTag(tag::DoAction, QByteArray(62, 'x'));
    ASSERT_EQ(curta.size(), 2 + 62);
    EXPECT_EQ(curta.left(2), hex("3E 03")); // 12 << 6 | 62

    const QByteArray longa = encodeTag(tag::DoAction, QByteArray(63, 'x'));
    ASSERT_EQ(longa.size(), 6 + 63);
    // 12 << 6 | 63 is 0x033F, stored low byte first, and the real length follows in four bytes.
    EXPECT_EQ(longa.left(6), hex("3F 03 3F 00 00 00"));

    EXPECT_EQ(encodeTag(tag::ShowFrame, {}), hex("40 00"));
    // The third argument forces the long form even for an empty body.
    EXPECT_EQ(encodeTag(tag::ShowFrame, {}, true), hex("7F 00 00 00 00 00"));
}

TEST(SwfTags, DeviceFontHasANameAndNoGlyphs)
{
    // Id 3, no flags, no language, a name of 5 bytes, and a glyph count of 0.
    EXPECT_EQ(emHex(encodeDefineFont2Device(3, "_sans")), emHex(hex("03 00 00 00 05 5F 73 61 6E 73 00 00")));
}

TEST(SwfTags, PlaceObject2CarriesNameDepthAndMatrix)
{
    PlaceObject p;
    p.depth = 2;
    p.characterId = 5;
    p.matrix = Matrix{};
    p.name = "desenho";
    // The flags 26 announce a name (20), a matrix (04) and a character (02). Then follow depth 2,
    // character 5, the empty matrix as 00, and the name with its closing zero.
    EXPECT_EQ(emHex(encodePlaceObject2(p)), emHex(hex("26 02 00 05 00 00 64 65 73 65 6E 68 6F 00")));

    PlaceObject mover;
    mover.depth = 1;
    mover.move = true;
    mover.ratio = 300;
    // 11 is a ratio (10) on a move (01). No character is written, because a move changes what
    // already stands at that depth; 300 is 0x012C, low byte first.
    EXPECT_EQ(emHex(encodePlaceObject2(mover)), emHex(hex("11 01 00 2C 01")));
}

TEST(SwfShapes, EdgesAndStylesAreBitPacked)
{
    Shape s;
    const int linha = s.addLine(1, rgb(0xFF0000));
    s.setStyles(0, 0, linha);
    s.moveTo(0, 0);
    s.lineTo(10, 0);
    // No fills; one line 20 twips red; then 0 fill bits, 1 line bit, a style change with a move to
    // (0, 0), a horizontal edge of 200 twips, the end record.
    EXPECT_EQ(emHex(s.encode(1)), emHex(hex("00 01 14 00 FF 00 00 01 3C 1D C6 40 00")));
    // The stroke is centred on the edge: 20 twips wide, it reaches 10 beyond each end, so 0 to 200
    // becomes -10 to 210.
    EXPECT_EQ(s.bounds().xMin, -10);
    EXPECT_EQ(s.bounds().xMax, 210);
}

TEST(SwfShapes, ColoursCarryAlphaOnlyInDefineShape3)
{
    Shape s;
    // The argument of encode picks the DefineShape version. The same fill loses its alpha in
    // version 2 and gains a fourth byte, 0x80 = 128, in version 3.
    s.rectangle(0, 0, 10, 10, s.addFill(Rgba{1, 2, 3, 128}), 0);
    EXPECT_EQ(s.encode(2).left(5), hex("01 00 01 02 03"));
    EXPECT_EQ(s.encode(3).left(6), hex("01 00 01 02 03 80"));
}

// Codes from 0x80 up carry a two-byte length, and smaller ones are a single byte. Branch offsets
// count from the end of the branch: the jump skips the one-byte stop with 1, and the loop goes
// back over its own 5 bytes and the stop with -6, FA FF. A double is stored with its high half
// first. A function's length, 8, covers its header only; the body's size, 1, is the header's last
// field.
TEST(SwfActions, RecordsBelow0x80HaveNoLength)
{
    struct Caso {
        std::function<void(Actions &)> montar;
        const char *bytes;
    } casos[] = {
        {[](Actions &a) { a.stop(); }, "07"},
        {[](Actions &a) { a.trace(); }, "26"},
        {[](Actions &a) { a.push(QString("a")); }, "96 03 00 00 61 00"},
        {[](Actions &a) { a.push(107); }, "96 05 00 07 6B 00 00 00"},
        {[](Actions &a) { a.push(0.5); }, "96 09 00 06 00 00 E0 3F 00 00 00 00"},
        {[](Actions &a) {
             // Several values share one push record: true, null, undefined and register 2 take 2 +
             // 1 + 1 + 2 = 6 bytes.
             a.push({true, Null{}, Undefined{}, Register{2}});
         },
         "96 06 00 05 01 02 03 04 02"},
        {[](Actions &a) { a.getVariable("x"); }, "96 03 00 00 78 00 1C"},
        {[](Actions &a) { a.jump("fim").stop().label("fim"); }, "99 02 00 01 00 07"},
        {[](Actions &a) { a.label("topo").stop().ifTrue("topo"); }, "07 9D 02 00 FA FF"},
        {[](Actions &a) { a.defineFunction("f", {"p"}, Actions().stop()); },
         "9B 08 00 66 00 01 00 70 00 01 00 07"},
    };
    for (const Caso &c : casos) {
        Actions a;
        c.montar(a);
        EXPECT_EQ(emHex(a.encode()), emHex(hex(c.bytes)));
    }
}

TEST(SwfActions, BadRecordsAreRefused)
{
    EXPECT_THROW(Actions().action(op::Stop, "x"), std::invalid_argument);
    // A jump may come before its label, so a missing one can only be noticed when the code is
    // encoded.
    EXPECT_THROW(Actions().jump("nowhere").encode(), std::invalid_argument);
    EXPECT_THROW(Actions().label("a").label("a"), std::invalid_argument);
}

TEST(SwfMovie, HeaderGivesSignatureVersionAndTheRealLength)
{
    Movie filme(100, 50, 12, rgb(0xFFFFFF));
    filme.root().showFrame();
    filme.root().showFrame();

    const QByteArray fws = filme.bytes(Compression::None);
    EXPECT_EQ(fws.left(4), QByteArray("FWS\x08", 4));
    // The length field counts the whole file, including the eight header bytes, low byte first.
    EXPECT_EQ(quint32(uint8_t(fws[4]) | uint8_t(fws[5]) << 8 | uint8_t(fws[6]) << 16 | uint8_t(fws[7]) << 24),
              quint32(fws.size()));
    // Stage 2000 x 1000 twips, 12 fps as 8.8, two frames, then SetBackgroundColor.
    EXPECT_EQ(emHex(fws.mid(8, 11)), emHex(hex("60 00 3E 80 00 1F 40 00 0C 02 00")));
    EXPECT_EQ(fws.right(2), hex("00 00"));

    // Only what follows the first eight bytes is compressed. The length stays that of the
    // uncompressed movie, so a reader knows how much to expect.
    const QByteArray cws = filme.bytes(Compression::Zlib);
    EXPECT_EQ(cws.left(8), QByteArray("CWS") + fws.mid(3, 5)); // same version and uncompressed length
    bool ok = false;
    EXPECT_EQ(zlibInflate(cws.mid(8), &ok), fws.mid(8));
    EXPECT_TRUE(ok);

    const SwfLido lido = lerSwf(cws);
    EXPECT_EQ(lido.versao, 8);
    EXPECT_EQ(lido.quadros, 2);
    EXPECT_EQ(lido.quadrosPorSegundo, 12.0);
    EXPECT_EQ(lido.palco.xMax, 2000);
    // The background colour and two ShowFrame tags; the closing End tag is not listed.
    ASSERT_EQ(lido.tags.size(), 3u);
    EXPECT_EQ(lido.tags[0].codigo, tag::SetBackgroundColor);
}

TEST(SwfMovie, SpritesNestTheirOwnTimeline)
{
    Movie filme(10, 10, 1, rgb(0));
    Shape s;
    s.rectangle(0, 0, 5, 5, s.addFill(rgb(0x112233)), 0);
    Timeline sprite;
    // The shape is defined in the movie and only placed in the sprite, so it needs its id before
    // the sprite's timeline can refer to it.
    sprite.place({1, filme.defineShape(s), false, {}, {}, {}, {}});
    sprite.showFrame();
    sprite.showFrame();
    const int id = filme.defineSprite(sprite);
    const SwfLido lido = lerSwf(filme.bytes());
    const auto sprites = tagsDoCodigo(lido.tags, tag::DefineSprite);
    ASSERT_EQ(sprites.size(), 1u);
    const QByteArray &corpo = sprites[0].corpo;
    EXPECT_EQ(uint8_t(corpo[0]) | uint8_t(corpo[1]) << 8, id);
    EXPECT_EQ(uint8_t(corpo[2]), 2); // frames
    // The nested tags begin after the two-byte id and the two-byte frame count. One placement and
    // two frames make three, with the sprite's own End left out.
    const auto dentro = lerTags(corpo, 4);
    ASSERT_EQ(dentro.size(), 3u);
    EXPECT_EQ(dentro[0].codigo, tag::PlaceObject2);
}

TEST(ScreenVideo, FramesDecodeBackToTheirPicturesAndSendOnlyChangedBlocks)
{
    // 50 x 40 with 16-pixel blocks leaves partial blocks on the right and at the top.
    ScreenVideoEncoder codificador(50, 40, 16);
    DecodificadorTela decodificador;
    RgbImage img(50, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x)
            img.setPixel(x, y, Rgba{uint8_t(x * 5), uint8_t(y * 6), uint8_t(x ^ y), 255});
    bool chave = false;

    QByteArray quadro = codificador.encode(img, false); // the first is a key frame anyway
    EXPECT_EQ(uint8_t(quadro[0]), 0x13);
    ASSERT_TRUE(decodificador.decodificar(quadro, chave));
    EXPECT_TRUE(chave);
    // 50 / 16 and 40 / 16 rounded up: four columns by three rows.
    EXPECT_EQ(decodificador.blocosEnviados, 4 * 3);
    EXPECT_TRUE(decodificador.igual(img));

    img.fillRect(0, 36, 3, 3, rgb(0xFFFFFF)); // top-left corner: one block
    // The encoder compares with the picture of its last call, so both calls must go to the same
    // encoder. The other eleven blocks go out with size zero, and the decoder fills them from the
    // picture it kept.
    quadro = codificador.encode(img, false);
    EXPECT_EQ(uint8_t(quadro[0]), 0x23);
    ASSERT_TRUE(decodificador.decodificar(quadro, chave));
    EXPECT_FALSE(chave);
    EXPECT_TRUE(decodificador.igual(img));
    EXPECT_EQ(decodificador.blocosEnviados, 1);

    img.fill(rgb(0x0000FF)); // every block changed: must go as a key frame
    quadro = codificador.encode(img, false);
    EXPECT_EQ(uint8_t(quadro[0]), 0x13);
    ASSERT_TRUE(decodificador.decodificar(quadro, chave));
    EXPECT_TRUE(decodificador.igual(img));
}

TEST(Conteudo, EveryKindIsAWholeVersion8MovieOfModestSize)
{
    for (const QString &tipo : conteudo::tiposConteudo()) {
        // Cut short on purpose, so lerSwf would throw on it; it has a test of its own below.
        if (tipo == "danificado")
            continue;
        SCOPED_TRACE(tipo.toStdString());
        const QByteArray filme = conteudo::gerarConteudo(tipo, "Título " + tipo, 7);
        const SwfLido lido = lerSwf(filme);
        EXPECT_EQ(lido.versao, 8);
        EXPECT_GT(lido.tags.size(), 3u);
        // Video holds whole pictures and is allowed 1 MiB; the other kinds must stay under 100
        // KiB.
        EXPECT_LT(filme.size(), tipo == "video" ? 1024 * 1024 : 100 * 1024);
    }
    // An unknown kind gives an empty array, not an exception.
    EXPECT_TRUE(conteudo::gerarConteudo("nada", "x").isEmpty());
}

// Equal arguments must give equal bytes, so nothing that changes between calls, such as the time,
// may enter a movie.
TEST(Conteudo, OutputIsDeterministicAndDependsOnTitleAndSeed)
{
    EXPECT_EQ(conteudo::swfDiagrama("Sensor", 1), conteudo::swfDiagrama("Sensor", 1));
    EXPECT_EQ(conteudo::swfVideo("Teste", 2), conteudo::swfVideo("Teste", 2));
    EXPECT_NE(conteudo::swfDiagrama("Sensor", 1), conteudo::swfDiagrama("Sensor", 2));
    EXPECT_NE(conteudo::swfEsquemaEletrico("Folha A"), conteudo::swfEsquemaEletrico("Folha B"));
    EXPECT_NE(conteudo::swfSinal("Sinal A"), conteudo::swfSinal("Sinal B"));
}

TEST(Conteudo, DiagramBindsTheSevenVariablesAndNamesItsDrawing)
{
    const SwfLido lido = lerSwf(conteudo::swfDiagrama("Sonda lambda", 3));
    std::set<QString> ligadas;
    for (const TagLido &t : tagsDoCodigo(lido.tags, tag::DefineEditText))
        ligadas.insert(variavelDoCampo(t.corpo));
    // Extra bound fields are allowed; only a missing variable fails.
    for (const QString &nome : conteudo::variaveisDiagrama())
        EXPECT_TRUE(ligadas.count(nome)) << nome.toStdString();

    bool desenho = false;
    // The length of 8 takes in the closing zero, so a longer name that merely begins with
    // "desenho" does not match.
    for (const TagLido &t : tagsDoCodigo(lido.tags, tag::PlaceObject2))
        desenho = desenho || t.corpo.contains(QByteArray("desenho\0", 8));
    EXPECT_TRUE(desenho);

    const auto acoes = tagsDoCodigo(lido.tags, tag::DoAction);
    ASSERT_EQ(acoes.size(), 1u);
    const QByteArray &script = acoes[0].corpo;
    for (const char *texto : {"diagram Sonda lambda", "var vMontadora=", "var vlbl_Sistema=", "key ", "zoom ",
                              "centre", "getCode", "addListener", "_xscale"})
        EXPECT_TRUE(script.contains(texto)) << texto;
    // Within each group the assignments must keep their order, make before model and model label
    // before system label.
    EXPECT_LT(script.indexOf("var vMontadora="), script.indexOf("var vModelo="));
    EXPECT_LT(script.indexOf("var vlbl_Modelo="), script.indexOf("var vlbl_Sistema="));
}

TEST(Conteudo, VideoIsAScreenVideoStreamWithEveryFrameInOrder)
{
    const SwfLido lido = lerSwf(conteudo::swfVideo("Teste", 0, 2));
    EXPECT_EQ(lido.quadros, 24);
    const auto definicao = tagsDoCodigo(lido.tags, tag::DefineVideoStream);
    ASSERT_EQ(definicao.size(), 1u);
    // The last byte of the stream definition names the codec and must agree with the low half of
    // each frame's first byte.
    EXPECT_EQ(definicao[0].corpo.right(1), hex("03"));
    const auto quadros = tagsDoCodigo(lido.tags, tag::VideoFrame);
    ASSERT_EQ(quadros.size(), 24u);
    DecodificadorTela decodificador;
    std::vector<uint8_t> anterior;
    for (size_t i = 0; i < quadros.size(); ++i) {
        const QByteArray &c = quadros[i].corpo;
        // A frame's body starts with the stream id (bytes 0 and 1) and the frame number (2 and 3);
        // the picture data begins at byte 4.
        EXPECT_EQ(uint8_t(c[2]) | uint8_t(c[3]) << 8, int(i));
        bool chave = false;
        ASSERT_TRUE(decodificador.decodificar(c.mid(4), chave)) << i;
        // Key frames fall on 0 and 12 only; the others rely on the picture decoded just before.
        EXPECT_EQ(chave, i % 12 == 0) << i;
        // For frame 0 anterior is still empty, so the comparison passes there whatever the
        // picture.
        EXPECT_NE(decodificador.rgb, anterior) << "frame " << i << " shows nothing new";
        anterior = decodificador.rgb;
    }
    EXPECT_EQ(decodificador.w, 320);
    EXPECT_EQ(decodificador.h, 240);
}

TEST(Conteudo, DamagedMovieIsTheFrontHalfOfAWholeOne)
{
    const QByteArray danificado = conteudo::swfDanificado("Quebrado");
    // Generated uncompressed, so that its bytes can be compared with the cut movie and its script
    // searched as plain text.
    const QByteArray inteiro = conteudo::swfDiagrama("Quebrado", 0, Compression::None);
    EXPECT_EQ(danificado, inteiro.left(inteiro.size() / 2));
    EXPECT_EQ(danificado.left(8), inteiro.left(8)); // the header still claims the whole length
    // The stated length is larger than what is there, and reading must fail and not return half a
    // movie. The compressed form has to fail the same way.
    EXPECT_THROW(lerSwf(danificado), ErroArquivo);
    EXPECT_THROW(lerSwf(conteudo::swfDanificado("Quebrado", 0, Compression::Zlib)), ErroArquivo);
    // The cut falls before the script, so a player runs none of it.
    const qsizetype script = inteiro.indexOf("diagram Quebrado");
    ASSERT_GT(script, 0);
    EXPECT_GT(script, danificado.size());
}
