/*
 * Turns fuzzer bytes into a mesh and two planes, cuts the mesh, checks the pieces and cuts the
 * first piece again. A broken rule aborts, which the fuzzer reports as a crash.
 */
#include "meshcut/MeshCut.h"

#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <stdexcept>

using namespace Keldor;
using namespace Keldor::MeshCutter;

namespace {

/// Makes meshes and planes from the fuzzer's bytes.
class Source {
public:
    Source(const std::uint8_t* data, std::size_t size) : _bytes(data, size), _isWild(_bytes.ConsumeBool()) {}

    /// Whether its numbers may be huge or not finite.
    bool IsWild() const { return _isWild; }
    CutterPlane Plane() { return {vector(), vector()}; }

    Mesh AnyMesh() {
        Mesh mesh;
        const int count = upTo(16);
        const auto fill = [&](auto& attribute, const auto& make) {
            // Half of the picks give the matching size; the others leave the attribute out or make
            // it too short for the positions.
            const int sizes[] = {count, count, 0, count / 2};
            for (int i = _bytes.PickValueInArray(sizes); i > 0; --i)
                attribute.push_back(make());
        };
        for (int i = 0; i < count; ++i)
            mesh.positions.push_back(vector());
        fill(mesh.normals, [&] { return vector(); });
        fill(mesh.uvs, [&] { return Vector2(number(), 0); });
        fill(mesh.colors, [&] { return Color(number(), 0, 0); });
        fill(mesh.boneWeights, [&] { return BoneWeight{{upTo(7), upTo(7)}, {Abs(number()), Abs(number())}}; });
        mesh.submeshes.resize(upTo(3));
        for (auto& indices : mesh.submeshes)
            for (int i = upTo(60); i > 0; --i)
                indices.push_back(upTo(count));
        return mesh;
    }

private:
    int upTo(int most) { return _bytes.ConsumeIntegralInRange(0, most); }
    Vector3 vector() { return {number(), number(), number()}; }

    /// Mostly on a coarse grid or a hair beside it, so that planes meet vertices and points nearly meet each other.
    float number() {
        if (_isWild)
            return __builtin_bit_cast(float, _bytes.ConsumeIntegral<std::uint32_t>());
        const int code = upTo(255);
        // The low four bits choose a grid step from -2 to 1.75, the high four a tiny offset. Code
        // 37 gives -0.75 plus half of LeastDistance.
        return (code % 16 - 8) * 0.25f + code / 16 * (LeastDistance / 4);
    }

    // Declared before _isWild, whose initial value is read from it.
    FuzzedDataProvider _bytes;
    bool _isWild;
};

void require(bool condition) {
    if (!condition)
        std::abort();
}

void checkPiece(const Mesh& piece, const Mesh& source, bool mustBeFinite) {
    const std::size_t count = piece.positions.size();
    // Pieces share no vertices: each triangle has three of its own.
    require(count > 0 && count == 3u * piece.TriangleCount());
    require(piece.submeshes.size() == source.submeshes.size() + 1);
    // Normals and uvs are filled in even when the source lacks them, while colors and bone weights
    // appear only if it had them.
    require(piece.normals.size() == count && piece.uvs.size() == count);
    require(piece.colors.size() == (source.colors.empty() ? 0 : count));
    require(piece.boneWeights.size() == (source.boneWeights.empty() ? 0 : count));
    if (!mustBeFinite)
        return;
    for (std::size_t i = 0; i < count; ++i)
        require(IsFinite(piece.positions[i]) && IsFinite(piece.normals[i]) && IsFinite(Vector3(piece.uvs[i], 0)));
    for (const BoneWeight& bones : piece.boneWeights)
        for (const float weight : bones.weights)
            require(IsFinite(weight));
}

} // namespace

/// Cuts a mesh, and then one of its pieces. Only the first cut may refuse its input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Source source(data, size);
    const CutterPlane planes[] = {source.Plane(), source.Plane()};
    Mesh mesh = source.AnyMesh();
    for (const CutterPlane& plane : planes) {
        try {
            auto pieces = MeshCut::Cut(mesh, plane);
            if (!pieces)
                break;
            for (const Mesh& piece : *pieces)
                checkPiece(piece, mesh, !source.IsWild());
            // Moved only after the checks, which still need the old mesh as the source.
            mesh = std::move((*pieces)[0]);
        } catch (const std::out_of_range&) {
            // True only for the first plane. The second cut works on a piece that Cut itself made,
            // so a refusal there is a failure.
            require(&plane == planes);
            break;
        }
    }
    return 0;
}
