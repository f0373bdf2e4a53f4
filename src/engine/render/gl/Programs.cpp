/*
 * Builds GLSL ES programs from shader texts that the constructor reads into memory, so a missing
 * file throws there and linking later needs no disk. Use looks a variant up in a map and, on a
 * miss, has link put a head of #define lines and the shared file in front of both stages. What the
 * compilers say is gathered along the way and told only if linking fails. The constructor makes no
 * GL calls, but Use, the destructor and IsSoftwareRasteriser need a current context.
 */
#include "engine/render/gl/Programs.h"

#include "engine/scene/Resources.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <regex>
#include <stdexcept>

namespace Keldor::Gl {
namespace {

struct Recipe {
    const char *define, *vertexFile, *fragmentFile;
};

/// In the order of Technique.
constexpr Recipe Recipes[] = {
    {"LIT", "Mesh.vert", "Mesh.frag"},        {"UNLIT", "Mesh.vert", "Mesh.frag"},
    {"WATER", "Mesh.vert", "Water.frag"},     {"SKY", "Mesh.vert", "Mesh.frag"},
    {"OUTLINE", "Mesh.vert", "Mesh.frag"},    {"CASTER", "Mesh.vert", "Caster.frag"},
    {"SKETCH", "Sketch.vert", "Sketch.frag"}, {"OVERLAY", "Sketch.vert", "Sketch.frag"},
    {"SMOOTH", "Cover.vert", "Smooth.frag"},
};
constexpr const char* SharedFile = "View.glsl";
/// The compilers' complaints point at "<source>:<line>"; the shared file and the stage's own are told apart so.
constexpr const char* SharedSource = "#line 1 1\n";
// Follows the shared file's text directly, which must therefore end in a newline: a #line counts
// only at the start of a line.
constexpr const char* StageSource = "#line 1 2\n";

std::string readShader(const std::string& file) {
    const auto source = Resources::ReadFile("shaders/" + file);
    if (!source)
        throw std::runtime_error("The assets folder has no shaders/" + file + ".");
    return *source;
}

std::string defineIf(bool isDefined, const std::string& name) {
    return isDefined ? "#define " + name + "\n" : "";
}

/// Returns the compiler's complaints.
std::string attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // The compile status is not asked for, since a stage that failed makes the link fail, and link
    // checks that.
    glCompileShader(shader);
    // A longer log is cut to 511 characters and the closing null.
    char complaints[512] = "";
    glGetShaderInfoLog(shader, sizeof complaints, nullptr, complaints);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it while it is attached, so it goes with the program.
    glDeleteShader(shader);
    return complaints;
}

/// The complaints about one stage, with the places in them given as files of the assets folder.
std::string blame(const std::string& complaints, const std::string& file) {
    if (complaints.empty())
        return "";
    // With Mesh.frag as the file, "2:7(3): error" becomes "shaders/Mesh.frag:7(3): error", while
    // "1:7" becomes "shaders/View.glsl:7".
    const std::regex shared(R"(\b1:(\d+))"), own(R"(\b2:(\d+))");
    std::string placed = std::regex_replace(complaints, shared, std::string("shaders/") + SharedFile + ":$1");
    placed = std::regex_replace(placed, own, "shaders/" + file + ":$1");
    std::ranges::replace(placed, '\n', ' ');
    return " shaders/" + file + ": " + placed;
}

} // namespace

Programs::Programs(Quality quality) : _quality(quality) {
    _sources[SharedFile] = readShader(SharedFile);
    for (const Recipe& recipe : Recipes)
        for (const char* file : {recipe.vertexFile, recipe.fragmentFile})
            _sources[file] = readShader(file);
}

Programs::~Programs() {
    // GL puts off deleting a program that is in use, so none may be in use here.
    glUseProgram(0);
    for (const auto& [variant, program] : _programs)
        glDeleteProgram(program.id);
}

const Program& Programs::Use(const Variant& variant) {
    // When link throws, nothing is stored and the next Use tries again. References given out
    // earlier stay valid, as a std::map does not move its entries when it grows.
    auto found = _programs.find(variant);
    if (found == _programs.end())
        found = _programs.emplace(variant, link(variant)).first;
    glUseProgram(found->second.id);
    return found->second;
}

Program Programs::link(const Variant& variant) const {
    // Water, for one, has the value 2 and picks the third row, Mesh.vert with Water.frag.
    const Recipe& recipe = Recipes[static_cast<int>(variant.technique)];
    // The #version line has to come first, and the defines before the shared file so that they
    // hold in it too.
    const std::string head = "#version 300 es\n" + defineIf(true, recipe.define) +
                             defineIf(variant.isTextured, "TEXTURED") + defineIf(variant.isInstanced, "INSTANCED") +
                             defineIf(variant.isShadowed, "SHADOWED") + defineIf(_quality == Quality::Fine, "FINE") +
                             SharedSource + _sources.at(SharedFile) + StageSource;
    const GLuint id = glCreateProgram();
    const std::string complaints =
        blame(attach(id, GL_VERTEX_SHADER, head + _sources.at(recipe.vertexFile)), recipe.vertexFile) +
        blame(attach(id, GL_FRAGMENT_SHADER, head + _sources.at(recipe.fragmentFile)), recipe.fragmentFile);
    glLinkProgram(id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        glDeleteProgram(id);
        throw std::runtime_error(std::string("The shaders shaders/") + recipe.vertexFile + " and shaders/" +
                                 recipe.fragmentFile + " do not compile." + complaints);
    }

    // GL gives -1 for a uniform that the variant lacks and ignores values set there, so callers
    // need not ask which ones exist.
    const auto place = [id](const char* name) { return glGetUniformLocation(id, name); };
    // glUniform1i writes to the program in use. The program keeps its samplers' units, so setting
    // them once is enough.
    glUseProgram(id);
    glUniform1i(place("uTexture"), PictureUnit);
    glUniform1i(place("uShadowMap"), ShadowUnit);
    return {id,
            place("uPose"),
            place("uColor"),
            place("uEmission"),
            place("uSurface"),
            place("uOutlineWidth"),
            place("uBlend")};
}

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

} // namespace Keldor::Gl
