// Art preview: contact sheets of atlases and a composed picture of the restaurant, rasterised
// the way the game loads its art (SDL_image), written as PNG for a look. Not part of the game's
// build; compile it by hand:
//
//   g++ -std=c++20 -O1 tools/art/preview.cpp -o /tmp/art-preview \
//       $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf)
//
//   /tmp/art-preview sheet /tmp/sheet.png data/art/world/Furniture.atlas.json ...
//   /tmp/art-preview scene /tmp/scene.png [--night] [--look N] [--locked] [--ppu 64]
//   /tmp/art-preview spill data/art/world/Furniture.atlas.json ...   (art drawn outside its region)
//
// The scene reads data/world/layout.json (rooms, tables, seats, door, lights) and
// data/art/world/Dressing.json (where each component's sprites stand) and draws people from
// data/art/skeletons/person.json in their setup pose. Run it from the repository root.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

using Json = nlohmann::json;

namespace {

// One sprite inside an atlas image. The rect is in image pixels, the pivot is a fraction of the
// rect with y counted from the bottom, and ppu says how many of its pixels make one world unit.
// The texture is shared by the regions of an atlas.
struct Region {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};
    float pivotX = 0.5f, pivotY = 0.5f;
    float ppu = 100.0f;
};

struct Atlas {
    std::string name;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    // Names in file order, which the contact sheet follows; the map below would sort them
    // alphabetically.
    std::vector<std::string> order;
    std::map<std::string, Region> regions;
};

// A file that cannot be opened ends the program with status 1, so callers need no check. Malformed
// JSON throws from parse.
Json ReadJson(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(1);
    }
    std::stringstream text;
    text << file.rdbuf();
    return Json::parse(text.str());
}

// "data/art/a.json" gives "data/art", and a bare file name gives ".", so a "/" and a file name can
// be appended in both cases.
std::string DirectoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Reads the atlas description, loads its image as one texture and makes a Region per sprite that
// points to it. An image that does not load ends the program, as in ReadJson.
Atlas LoadAtlas(SDL_Renderer* renderer, const std::string& path) {
    Json doc = ReadJson(path);
    Atlas atlas;
    atlas.name = doc.value("name", std::string("?"));
    // The image name is relative to the atlas file and not to the working directory.
    std::string image = DirectoryOf(path) + "/" + doc["image"].get<std::string>();
    SDL_Surface* surface = IMG_Load(image.c_str());
    if (surface == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", image.c_str(), IMG_GetError());
        std::exit(1);
    }
    // The size has to be taken here, as the surface is freed once the texture holds the pixels.
    atlas.width = surface->w;
    atlas.height = surface->h;
    atlas.texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_SetTextureBlendMode(atlas.texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface);
    float ppu = doc.value("pixelsPerUnit", 100.0f);
    // The pivot falls back in three steps: the sprite's own, then the atlas's, then the centre.
    // Pixels per unit work the same way, with 100 at the end.
    float px = 0.5f, py = 0.5f;
    if (doc.contains("pivot")) {
        px = doc["pivot"][0];
        py = doc["pivot"][1];
    }
    for (const Json& s : doc["sprites"]) {
        Region r;
        r.texture = atlas.texture;
        r.rect = {s["rect"][0], s["rect"][1], s["rect"][2], s["rect"][3]};
        r.pivotX = s.contains("pivot") ? s["pivot"][0].get<float>() : px;
        r.pivotY = s.contains("pivot") ? s["pivot"][1].get<float>() : py;
        r.ppu = s.value("pixelsPerUnit", ppu);
        std::string name = s["name"];
        atlas.order.push_back(name);
        // If a name occurs twice, the later sprite replaces the earlier in the map while the order
        // lists the name twice.
        atlas.regions[name] = r;
    }
    return atlas;
}

// The renderer draws straight into the surface's memory, so the surface must live as long as the
// renderer is used.
struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

Target MakeTarget(int w, int h) {
    Target t;
    t.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    t.renderer = SDL_CreateSoftwareRenderer(t.surface);
    return t;
}

// Presenting carries out queued draw commands, so it has to come before the surface is written. A
// failed write is reported on stderr and does not alter the return value of the mode.
void Save(Target& t, const std::string& out) {
    SDL_RenderPresent(t.renderer);
    if (IMG_SavePNG(t.surface, out.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
    }
}

void Label(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
    // Text of zero width, such as an empty string, yields no surface, and the label is simply left
    // out.
    if (s == nullptr) {
        return;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    // The destination takes the size of the rendered text, so the label is not scaled, and x and y
    // are its top left corner.
    SDL_Rect dst{x, y, s->w, s->h};
    SDL_RenderCopy(renderer, t, nullptr, &dst);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(s);
}

// Fills the area with a grey chequered pattern of 8-pixel squares, so transparent parts of a
// sprite can be told from light paint.
void Checker(SDL_Renderer* renderer, SDL_Rect area) {
    for (int y = area.y; y < area.y + area.h; y += 8) {
        for (int x = area.x; x < area.x + area.w; x += 8) {
            // Counted from the area's own corner, so the pattern starts with a dark square
            // wherever the area lies.
            bool dark = ((x - area.x) / 8 + (y - area.y) / 8) % 2 == 0;
            SDL_SetRenderDrawColor(renderer, dark ? 205 : 225, dark ? 205 : 225, dark ? 210 : 230, 255);
            // Squares at the right and bottom edges are cut to fit: an area 142 wide ends with a
            // square of 6.
            SDL_Rect cell{x, y, std::min(8, area.x + area.w - x), std::min(8, area.y + area.h - y)};
            SDL_RenderFillRect(renderer, &cell);
        }
    }
}

// Draws the atlases below one another, each with a title row followed by its sprites in file
// order, eight to a row. The atlas files are read once to find the height of the image and again
// to draw.
int Sheet(int argc, char** argv) {
    const std::string out = argv[2];
    // A row is cell plus labelH = 178 pixels high; the lower 28 hold the name and the size.
    constexpr int cell = 150, labelH = 28, columns = 8;
    // First pass: count the cells.
    SDL_Surface* probe = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* probeRenderer = SDL_CreateSoftwareRenderer(probe);
    size_t total = 0;
    std::vector<std::string> paths(argv + 3, argv + argc);
    for (const auto& p : paths) {
        total += ReadJson(p)["sprites"].size();
    }
    SDL_DestroyRenderer(probeRenderer);
    SDL_FreeSurface(probe);
    int rows = static_cast<int>((total + columns - 1) / columns) + static_cast<int>(paths.size());
    Target t = MakeTarget(columns * cell, rows * (cell + labelH));
    SDL_SetRenderDrawColor(t.renderer, 250, 246, 238, 255);
    SDL_RenderClear(t.renderer);
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf", 10);
    TTF_Font* title = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 16);
    int row = 0;
    for (const auto& p : paths) {
        Atlas atlas = LoadAtlas(t.renderer, p);
        Label(t.renderer, title, atlas.name + "  (" + std::to_string(atlas.width) + " x " +
                                     std::to_string(atlas.height) + ", " + std::to_string(atlas.order.size()) + " regions)",
              8, row * (cell + labelH) + 8, {60, 40, 30, 255});
        // Steps past the title row, so the sprite rows below are counted from the one after it.
        ++row;
        int i = 0;
        for (const auto& name : atlas.order) {
            const Region& r = atlas.regions[name];
            // With row = 1, the tenth sprite (i = 9) lands in column 1 of the second sprite row:
            // cx = 150, cy = 2 * 178 = 356.
            int cx = (i % columns) * cell, cy = (row + i / columns) * (cell + labelH);
            SDL_Rect area{cx + 4, cy + 4, cell - 8, cell - 8};
            Checker(t.renderer, area);
            // Large sprites shrink to fit and small ones keep their size, as the factor never
            // exceeds 1. A 284 x 71 sprite in the 142 x 142 area gets min(0.5, 2) = 0.5.
            float k = std::min(1.0f, std::min(area.w / float(r.rect.w), area.h / float(r.rect.h)));
            // At least one pixel each way, or a long thin sprite could vanish when scaled.
            int w = std::max(1, int(r.rect.w * k)), h = std::max(1, int(r.rect.h * k));
            SDL_Rect dst{area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
            SDL_RenderCopy(t.renderer, r.texture, &r.rect, &dst);
            // pivot marker
            int pxm = dst.x + int(r.pivotX * w), pym = dst.y + int((1 - r.pivotY) * h);
            SDL_SetRenderDrawColor(t.renderer, 230, 40, 90, 255);
            SDL_RenderDrawLine(t.renderer, pxm - 3, pym, pxm + 3, pym);
            SDL_RenderDrawLine(t.renderer, pxm, pym - 3, pxm, pym + 3);
            Label(t.renderer, font, name, cx + 4, cy + cell - 2, {60, 40, 30, 255});
            Label(t.renderer, font, std::to_string(r.rect.w) + "x" + std::to_string(r.rect.h), cx + 4, cy + cell + 11,
                  {140, 120, 110, 255});
            ++i;
        }
        // Rounds up to whole rows, so the next title starts below a partly filled one: 9 sprites
        // take (9 + 7) / 8 = 2 rows.
        row += (i + columns - 1) / columns;
    }
    Save(t, out);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Scene

struct Scene {
    SDL_Renderer* renderer = nullptr;
    float ppu = 64.0f;
    float worldW = 10.0f, worldH = 18.0f;
    std::map<std::string, Atlas> atlases;

    // Turns world units into image pixels and y upside down: at 64 pixels per unit (5, 9) becomes
    // (320, 576), and the top of the world, y = 18, becomes 0.
    SDL_FPoint ToTarget(float x, float y) const { return {x * ppu, (worldH - y) * ppu}; }

    // Returns null for an unknown atlas as well as for an unknown sprite; callers look at atlases
    // to tell the two apart. The pointer leads into the map, so it stays valid until that atlas is
    // replaced or removed.
    const Region* Find(const std::string& atlas, const std::string& sprite) const {
        auto a = atlases.find(atlas);
        if (a == atlases.end()) {
            return nullptr;
        }
        auto r = a->second.regions.find(sprite);
        return r == a->second.regions.end() ? nullptr : &r->second;
    }
};

// One queued sprite. Things are collected in any order and sorted before drawing, so an entry
// carries its whole state. The region is borrowed and must live until the entry is drawn.
struct Draw {
    const Region* region = nullptr;
    float x = 0, y = 0;
    float scale = 1;
    float scaleY = 0;  // 0: same as scale
    bool flip = false;
    int layer = 0, order = 0;
    // Within the same layer and order, a lower value is drawn later and so appears in front.
    float sortY = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 alpha = 255;
    SDL_Color tint{255, 255, 255, 255};
};

void DrawRegion(const Scene& scene, const Draw& d) {
    const Region& r = *d.region;
    // Pixels of art divided by its own ppu give world units: 200 pixels at 100 per unit are 2
    // units, or 128 image pixels in a scene of 64 per unit.
    float w = r.rect.w / r.ppu * scene.ppu * d.scale, h = r.rect.h / r.ppu * scene.ppu * (d.scaleY > 0 ? d.scaleY : d.scale);
    SDL_FPoint p = scene.ToTarget(d.x, d.y);
    // A mirrored sprite needs a mirrored pivot, 0.25 becoming 0.75, or it would jump sideways
    // around its position.
    float px = d.flip ? (1 - r.pivotX) : r.pivotX;
    // With a pivot y of 0 the rectangle ends exactly at p.y, so the sprite stands on its position.
    SDL_FRect dst{p.x - px * w, p.y - (1 - r.pivotY) * h, w, h};
    // Blend mode, alpha and colour belong to the texture, which other regions of the atlas share.
    // They are set for this draw and put back below, so nothing leaks into the next one.
    SDL_SetTextureBlendMode(r.texture, d.blend);
    SDL_SetTextureAlphaMod(r.texture, d.alpha);
    SDL_SetTextureColorMod(r.texture, d.tint.r, d.tint.g, d.tint.b);
    SDL_RenderCopyExF(scene.renderer, r.texture, &r.rect, &dst, 0, nullptr, d.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(r.texture, 255);
    SDL_SetTextureColorMod(r.texture, 255, 255, 255);
}

// A person in the setup pose (optionally seated), drawn from the skeleton's skin attachments.
struct PersonPainter {
    Json skeleton;
    // Turns skeleton units into world units, for bone offsets and attachment sizes alike.
    float scale = 0.6f;

    // Queues one Draw per visible slot instead of drawing, so that people are sorted together with
    // the furniture. It adds up bone positions, finds an attachment for each slot and places its
    // region relative to (x, y), the person's root.
    void Paint(const Scene& scene, std::vector<Draw>& out, const std::string& skin, float x, float y, bool flip,
               bool sitting, int order, const std::string& prop = "") const {
        std::map<std::string, std::pair<float, float>> bone;  // world offsets from root (setup pose)
        // Offsets are summed from parent to child, so a parent must be listed before its children.
        // Rotation plays no part in this sum.
        for (const Json& b : skeleton["bones"]) {
            float bx = b.value("x", 0.0f), by = b.value("y", 0.0f);
            std::string name = b["name"];
            // Lowers the hips before they are stored, so the bones that hang from them come down
            // too.
            if (sitting && name == "hips") {
                by -= 0.32f;
            }
            if (b.contains("parent")) {
                auto parent = bone[b["parent"].get<std::string>()];
                bx += parent.first;
                by += parent.second;
            }
            bone[name] = {bx, by};
        }
        const Json& skins = skeleton["skins"];
        int slotIndex = 0;
        for (const Json& slot : skeleton["slots"]) {
            std::string slotName = slot["name"];
            std::string attachmentName = slot.value("attachment", std::string());
            // The mop and the tray are chosen by the caller through prop, whatever the slot's
            // setup attachment is.
            if (slotName == "mop" && prop == "mop") attachmentName = "mop";
            if (slotName == "tray" && prop == "tray") attachmentName = "tray";
            const Json* attachment = nullptr;
            // The person's skin is asked first and "default" fills in what it does not define, so
            // parts common to the skins can be stored once.
            for (const std::string& s : {skin, std::string("default")}) {
                if (!skins.contains(s) || !skins[s].contains(slotName)) continue;
                const Json& slotSkin = skins[s][slotName];
                // An explicit null means that this skin leaves the slot empty; stopping here keeps
                // the default skin from filling it.
                if (slotSkin.is_null()) { attachment = nullptr; break; }
                if (!attachmentName.empty() && slotSkin.contains(attachmentName)) { attachment = &slotSkin[attachmentName]; break; }
            }
            // Counted before the empty slots are skipped, so a slot's depth depends on its place
            // in the skeleton and not on what the person wears.
            ++slotIndex;
            if (attachment == nullptr) continue;
            const Region* region = scene.Find("People", (*attachment)["region"]);
            // Without the People atlas people are left out silently; a region missing from a
            // loaded atlas is reported on the next line.
            if (region == nullptr && !scene.atlases.count("People")) continue;
            if (region == nullptr) { std::fprintf(stderr, "missing region %s\n", (*attachment)["region"].get<std::string>().c_str()); continue; }
            auto b = bone[slot["bone"].get<std::string>()];
            float ax = attachment->value("x", 0.0f), ay = attachment->value("y", 0.0f);
            float aw = (*attachment)["width"], ah = (*attachment)["height"];
            float sx = attachment->value("scaleX", 1.0f);
            bool legs = slotName.rfind("leg", 0) == 0;
            if (sitting && legs) { ay *= 0.5f; ah *= 0.5f; }
            if (slotName == "tray" || slotName == "mop") {
                // props hang from the hand in this simple pose
            }
            // Mirrors the offset around the person's root, so a flipped person keeps the same
            // spot.
            float wx = (b.first + ax) * (flip ? -1 : 1), wy = b.second + ay;
            Draw d;
            // A Draw holds only a pointer, and this region differs from the atlas's in pivot and
            // ppu, so the copy must outlive the call. The ring is shared by all calls and has room
            // for 4096 queued parts; the one after that takes over the first entry.
            static Region scratch[4096];
            static int next = 0;
            Region& r = scratch[next++ % 4096];
            r = *region;
            // Picks the ppu that gives the attachment's width: a region 120 pixels wide for a
            // width of 1 at scale 0.6 gets 200, and so measures 0.6 units.
            r.ppu = r.rect.w / (aw * scale);
            float hScale = r.rect.h / (ah * scale);
            // The attachment's offset gives its middle, so the atlas's own pivot is replaced by
            // the centre.
            r.pivotX = 0.5f; r.pivotY = 0.5f;
            d.region = &r;
            d.x = x + wx * scale;
            d.y = y + wy * scale;
            d.scale = 1.0f;
            // A negative scaleX mirrors the part itself; on a person who is flipped as well, the
            // two cancel out.
            d.flip = (sx < 0) != flip;
            d.order = order;
            // Later slots get a slightly lower value and so cover earlier ones: slot 3 of a person
            // at y = 9.45 sorts at 9.4497. The step is small, so a person's parts stay close
            // together in the sort.
            d.sortY = y - slotIndex * 0.0001f;
            d.layer = 1;
            // squash when the attachment's aspect differs from the region's
            if (std::fabs(hScale - r.ppu) > 0.01f) {
                d.scale = 1.0f;  // keep width; height handled by a custom region ppu below
                r.ppu = r.rect.w / (aw * scale);
            }
            out.push_back(d);
        }
    }
};

// Composes the restaurant in one image. It loads the atlases, queues the dressing, tables, people
// and cars as Draw entries, sorts and draws them, and with --night lays the tint and then the
// lights on top. Positions come from the layout and dressing files, apart from a few extras placed
// by hand.
int SceneMode(int argc, char** argv) {
    const std::string out = argv[2];
    bool night = false, locked = false;
    // Higher than the number of looks an item is expected to have, so without --look lookName
    // picks the last one.
    int look = 99;
    float ppu = 64;
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        // Unknown options are ignored, and so is --look or --ppu at the end of the line without a
        // value.
        if (a == "--night") night = true;
        else if (a == "--locked") locked = true;
        else if (a == "--look" && i + 1 < argc) look = std::atoi(argv[++i]);
        else if (a == "--ppu" && i + 1 < argc) ppu = std::atof(argv[++i]);
    }
    Json layout = ReadJson("data/world/layout.json");
    Json dressing = ReadJson("data/art/world/Dressing.json");
    Scene scene;
    scene.ppu = ppu;
    // SDL reads this hint when a texture is created, so it must be set before the atlases load.
    // "1" asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Must match worldW and worldH of Scene, 10 by 18 units: 640 x 1152 pixels at the default of
    // 64.
    Target t = MakeTarget(int(10 * ppu), int(18 * ppu));
    scene.renderer = t.renderer;
    auto exists = [](const std::string& p) { return std::ifstream(p).good(); };
    // An atlas that does not exist yet is skipped, and what would come from it is left out without
    // a message.
    for (const char* name : {"Rooms", "Street", "Night", "Furniture"}) {  // every world atlas
        std::string p = std::string("data/art/world/") + name + ".atlas.json";
        if (exists(p)) scene.atlases[name] = LoadAtlas(t.renderer, p);
    }
    if (exists("data/art/people/People.atlas.json"))
        scene.atlases["People"] = LoadAtlas(t.renderer, "data/art/people/People.atlas.json");
    SDL_SetRenderDrawColor(t.renderer, 120, 170, 90, 255);
    SDL_RenderClear(t.renderer);

    std::vector<Draw> draws;
    // Looks the sprite up and queues it. A name may contain "{look}", which is replaced by the
    // number of the look. A missing sprite is reported only if its atlas is loaded, so an absent
    // atlas does not flood the output.
    auto add = [&](const std::string& atlas, std::string sprite, float x, float y, int layer, int order, bool flip,
                   float sortY) {
        auto pos = sprite.find("{look}");
        if (pos != std::string::npos) sprite.replace(pos, 6, std::to_string(look));
        const Region* r = scene.Find(atlas, sprite);
        if (r == nullptr) { if (scene.atlases.count(atlas)) std::fprintf(stderr, "missing %s/%s\n", atlas.c_str(), sprite.c_str()); return; }
        Draw d; d.region = r; d.x = x; d.y = y; d.layer = layer; d.order = order; d.flip = flip; d.sortY = sortY;
        draws.push_back(d);
    };
    // Adds the look to the sprite's name, capped at the number the item has: with 3 looks, 99
    // gives "_3" and 2 gives "_2". An item with a single look keeps its plain name.
    auto lookName = [&](const Json& item) {
        std::string sprite = item["sprite"];
        int looks = item.value("looks", 1);
        if (looks > 1) sprite += "_" + std::to_string(std::min(look, looks));
        return sprite;
    };
    // Fixed scenery. Depth follows the item's y unless it names its own sortY, for art whose
    // position is not where it touches the ground.
    for (const Json& item : dressing["static"]) {
        const Json& at = item["at"];
        add(item.value("atlas", std::string("Rooms")), item["sprite"], at[0], at[1], item.value("layer", 0),
            item.value("order", 0), item.value("flip", false), item.value("sortY", at[1].get<float>()));
    }
    std::map<std::string, bool> lockedAreas;
    for (const Json& item : dressing["components"]) {
        std::string area = item["area"];
        // With --locked only these three areas keep their furniture; the overlays queued below
        // cover others.
        if (locked && area != "Lobby" && area != "Dining" && area != "Office") continue;
        for (const Json& at : item["at"]) {
            // A position may carry a third number, where 1 means mirrored.
            bool flip = at.size() > 2 && at[2].get<int>() == 1;
            add(item.value("atlas", std::string("Furniture")), lookName(item), at[0], at[1], 1, item.value("order", 10),
                flip, item.contains("sortY") ? item["sortY"].get<float>() : at[1].get<float>());
        }
    }
    if (locked) {
        for (const Json& item : dressing["locked"]) {
            const Json& at = item["at"];
            // Order 50 on layer 0 puts the overlay above floor items of a lower order, yet below
            // the furniture and people on layer 1.
            add("Rooms", item["sprite"], at[0], at[1], 0, 50, false, 0);
        }
    }
    // Tables: every table spot of the layout.
    PersonPainter people{ReadJson("data/art/skeletons/person.json"), dressing.value("personScale", 0.6f)};
    std::vector<std::string> guestSkins;
    // Finds the guests by their front skins, as "Guest1Front" gives "Guest1"; the facing is added
    // again when one is painted.
    for (auto& [name, _] : people.skeleton["skins"].items()) {
        if (name.rfind("Guest", 0) == 0 && name.size() > 5 && name.substr(name.size() - 5) == "Front")
            guestSkins.push_back(name.substr(0, name.size() - 5));
    }
    int guest = 0;
    // Goes round the guests in turn, so neighbours differ as long as there are at least two. Every
    // call moves on, so adding a guest changes the look of those queued after it.
    auto nextGuest = [&]() { return guestSkins.empty() ? std::string("Guest1") : guestSkins[guest++ % guestSkins.size()]; };
    int tableIndex = 0;
    for (const Json& w : layout["waypoints"]) {
        // Waypoints without a spot only serve as places to walk through and show nothing here.
        if (!w.contains("spot")) continue;
        const Json& spot = w["spot"];
        float wx = w["at"][0], wy = w["at"][1];
        std::string kind = spot["kind"];
        if (kind == "Table") {
            std::string type = spot["table"]["type"];
            // The waypoint is not the table itself; the table's position is the waypoint plus its
            // offset.
            float tx = wx + spot["table"]["offset"][0].get<float>(), ty = wy + spot["table"]["offset"][1].get<float>();
            // With --locked the first two tables in layout order stay open, and from the third on
            // a marker takes the place of table and guests.
            bool tableLocked = locked && tableIndex++ >= 2;
            if (tableLocked) {
                add("Furniture", "dining/tableSpotLocked" + type, tx, ty, 1, 8, false, ty);
                continue;
            }
            for (const Json& item : dressing["tables"][type]) {
                // The aisle is at x = 5, the middle of the 10-unit world. Marked items are
                // mirrored on tables to the right of it.
                bool mirror = item.value("mirrorRightOfAisle", false) && tx > 5.0f;
                for (const Json& at : item["at"]) {
                    // Mirroring a table turns both the sprite and its x offset. An item that is
                    // already flipped therefore ends up unflipped.
                    bool flip = (at.size() > 2 && at[2].get<int>() == 1) != mirror;
                    float ox = at[0].get<float>() * (mirror ? -1.0f : 1.0f);
                    // sortFromTable ties an item's depth to the table, so something lying on it
                    // can be drawn in front although its own y is higher.
                    add("Furniture", lookName(item), tx + ox, ty + at[1].get<float>(), 1,
                        item.value("order", 10), flip, item.contains("sortFromTable") ? ty + item["sortFromTable"].get<float>() : ty + at[1].get<float>());
                }
            }
            bool seated = (tableIndex % 3) != 1;
            for (const Json& a : spot["anchors"]) {
                float ax = wx + a["offset"][0].get<float>(), ay = wy + a["offset"][1].get<float>();
                std::string facing = a["facing"];
                // A person facing up is seen from behind; any other direction uses the front skin,
                // mirrored for "Right".
                bool front = facing != "Up";
                bool flip = facing == "Right";
                if (seated) people.Paint(scene, draws, nextGuest() + (front ? "Front" : "Back"), ax, ay, flip, true, a.value("sortingOrder", 10));
            }
        } else if (kind == "LobbyQueue" && w["id"] == "lobby.queue.1") {
            for (const Json& a : spot["anchors"]) {
                people.Paint(scene, draws, nextGuest() + "Front", wx + a["offset"][0].get<float>(), wy + a["offset"][1].get<float>(), false, false, 10);
            }
        } else if (kind == "Host" && w["id"] == "lobby.host.2") {
            people.Paint(scene, draws, "Host1Front", wx, wy, false, false, 10);
        } else if (kind == "Cook" && (w["id"] == "kitchen.stove.1" || w["id"] == "kitchen.stove.4") && !locked) {
            people.Paint(scene, draws, std::string(w["id"] == "kitchen.stove.1" ? "Chef1" : "Chef2") + "Back", wx, wy, false, false, 10);
        } else if (kind == "WaitForShiftEnd" && w["id"] == "cleaning.bench.1" && !locked) {
            people.Paint(scene, draws, "Cleaner1Front", wx, wy, false, false, 10, "mop");
        } else if (kind == "Manage" && w["id"] == "office.desk") {
            people.Paint(scene, draws, "Manager1Front", wx, wy, false, false, 10);
        } else if (kind == "InstantCash" && w["id"] == "vip.outside") {
            people.Paint(scene, draws, "Vip1Front", wx, wy, false, false, 10);
        } else if (kind == "WashBasin" && w["id"] == "restroom.basin.2" && !locked) {
            people.Paint(scene, draws, nextGuest() + "Front", wx, wy, false, false, 10);
        }
    }
    // People placed by hand, walking between the spots, to show trays, mops and mirrored figures.
    // They do not follow changes in the layout.
    people.Paint(scene, draws, "Waiter1Front", 5.0f, 9.45f, false, false, 10, "tray");
    people.Paint(scene, draws, "Waiter2Back", 8.6f, 11.6f, true, false, 10);
    people.Paint(scene, draws, "Cleaner2Front", 3.0f, 7.3f, true, false, 10, "mop");
    people.Paint(scene, draws, nextGuest() + "Front", 1.8f, 2.45f, false, false, 10);
    people.Paint(scene, draws, nextGuest() + "Front", 3.7f, 2.45f, true, false, 10);
    // Cars, one per lane.
    const Json& streets = layout["streets"];
    // The lane gives the height and the x is fixed, so the car is inside the picture and not at
    // the lane's start. Layer 2 puts it above everything queued before.
    add("Street", "car/sedan_left", 7.2f, streets["left"]["start"][1], 2, 0, false, streets["left"]["start"][1]);
    add("Street", "car/van_right", 2.4f, streets["right"]["start"][1], 2, 0, false, streets["right"]["start"][1]);

    // as the engine sorts: layer, then order, then y (lower y in front)
    std::stable_sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sortY > b.sortY;
    });
    for (const Draw& d : draws) DrawRegion(scene, d);

    if (night) {
        // the day/night tint (multiply), then the lights (additive)
        SDL_SetRenderDrawBlendMode(t.renderer, SDL_BLENDMODE_MOD);
        const Json& tint = dressing["nightTint"];
        SDL_SetRenderDrawColor(t.renderer, tint[0], tint[1], tint[2], 255);
        SDL_RenderFillRect(t.renderer, nullptr);
        SDL_SetRenderDrawBlendMode(t.renderer, SDL_BLENDMODE_BLEND);
        std::vector<Draw> lights;
        for (const Json& item : dressing["nightLights"]) {
            const Json& at = item["at"];
            const Region* r = scene.Find("Night", item["sprite"]);
            if (r == nullptr && !scene.atlases.count("Night")) continue;
            if (r == nullptr) { std::fprintf(stderr, "missing night %s\n", item["sprite"].get<std::string>().c_str()); continue; }
            Draw d; d.region = r; d.x = at[0]; d.y = at[1];
            d.blend = item.value("additive", true) ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            // The two numbers stretch width and height separately, so one round glow can serve as
            // a wide or a tall one.
            if (item.contains("scale")) { d.scale = item["scale"][0]; d.scaleY = item["scale"][1]; }
            lights.push_back(d);
        }
        for (const char* car : {"left", "right"}) {
            const Region* r = scene.Find("Night", std::string("night/headlights_") + car);
            if (r == nullptr) continue;
            Draw d; d.region = r; d.blend = SDL_BLENDMODE_ADD;
            // These must be the same x values as those of the cars queued above, or the beams come
            // away from them.
            d.x = std::string(car) == "left" ? 7.2f : 2.4f;
            d.y = layout["streets"][car]["start"][1];
            lights.push_back(d);
        }
        // Not sorted: the lights are drawn in the order of the dressing file, with the headlights
        // last.
        for (const Draw& d : lights) DrawRegion(scene, d);
    }
    Save(t, out);
    return 0;
}

// Lists the regions whose drawing spills into the transparent gutter around them.
int Spill(int argc, char** argv) {
    for (int i = 2; i < argc; ++i) {
        Json doc = ReadJson(argv[i]);
        std::string image = DirectoryOf(argv[i]) + "/" + doc["image"].get<std::string>();
        SDL_Surface* loaded = IMG_Load(image.c_str());
        // Converted so that a pixel is four bytes with alpha last, whatever format the image has;
        // the index arithmetic below depends on it.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        std::vector<SDL_Rect> rects;
        std::vector<std::string> names;
        for (const Json& sprite : doc["sprites"]) {
            rects.push_back({sprite["rect"][0], sprite["rect"][1], sprite["rect"][2], sprite["rect"][3]});
            names.push_back(sprite["name"]);
        }
        std::map<std::string, std::pair<int, int>> spills;  // count, worst distance
        const auto* pixels = static_cast<const Uint8*>(s->pixels);
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) {
                // An alpha of 8 or less counts as empty, so faint edges are not reported. Rows are
                // stepped by pitch, since a row may be padded beyond w * 4 bytes.
                if (pixels[y * s->pitch + x * 4 + 3] <= 8) continue;
                int best = 1 << 30; size_t who = 0; bool inside = false;
                for (size_t k = 0; k < rects.size(); ++k) {
                    const SDL_Rect& r = rects[k];
                    // Distance to the rect on each axis, 0 when within it. A rect at x = 10 with
                    // width 20 covers 10 to 29, so x = 32 is 3 away and x = 15 is 0.
                    int dx = std::max({r.x - x, 0, x - (r.x + r.w - 1)}), dy = std::max({r.y - y, 0, y - (r.y + r.h - 1)});
                    if (dx == 0 && dy == 0) { inside = true; break; }
                    // The larger of the two axis distances counts, so a diagonal neighbour is as
                    // far as a straight one. On a tie the region listed first keeps the pixel.
                    if (std::max(dx, dy) < best) { best = std::max(dx, dy); who = k; }
                }
                if (inside) continue;
                auto& e = spills[names[who]];
                e.first++;
                e.second = std::max(e.second, best);
            }
        }
        for (auto& [name, e] : spills) std::printf("%s: %s %d px, up to %d px out\n", argv[i], name.c_str(), e.first, e.second);
        SDL_FreeSurface(s);
        SDL_FreeSurface(loaded);
    }
    return 0;
}

}  // namespace

// Three arguments are the least for each mode: sheet and scene take an output file in argv[2],
// while spill takes its first atlas there.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s sheet OUT.png ATLAS.json... | scene OUT.png [--night] [--look N] [--locked]\n", argv[0]);
        return 2;
    }
    // No video subsystem is started, because drawing goes to memory through the software renderer.
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    std::string mode = argv[1];
    // Any mode other than "sheet" and "spill" draws the scene, and argv[2] is then its output
    // file.
    int rc = mode == "sheet" ? Sheet(argc, argv) : mode == "spill" ? Spill(argc, argv) : SceneMode(argc, argv);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return rc;
}
