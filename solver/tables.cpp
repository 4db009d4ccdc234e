/*
 * Reads, writes and queries a lookup table per board, each a single file laid out as a header,
 * sorted 64-bit entries (key shifted up 8 bits, value in the low byte), an optional bit filter,
 * then an index made of each entry block's first entry and a checksum per block. ecrire_table
 * builds the index and header checksum and writes through a temporary file. Table::ouvrir maps a
 * file read-only after checking the header, the exact size, the header checksum over the index and
 * the order of the blocks' first entries. Block checksums are checked lazily on first use, through
 * one atomic state per block, or all at once by verifier. A process-wide store behind a mutex
 * holds the directory and one Table for each of boards 1-3, opened on the first request that has a
 * directory.
 */
#include "solver/tables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trelmo::solveur::interne {

namespace {

constexpr char kMagie[8] = {'T', 'R', 'E', 'L', 'M', 'O', 'T', 'B'};

// Shared by every caller and guarded by `verrou`; `tables` is indexed by board number, so slot 0
// stays unused.
struct Magasin {
    std::mutex verrou;
    std::string repertoire;
    bool ouvert = false;
    Table tables[4];
};

Magasin& magasin()
{
    static Magasin m;
    return m;
}

// Order-sensitive fold: each word is xored in, then multiplied and xor-shifted, so swapped words
// give another sum; passing a previous result as `h` continues a sum.
std::uint64_t somme_de(const std::uint64_t* mots, std::size_t n, std::uint64_t h)
{
    for (std::size_t i = 0; i < n; ++i) {
        h ^= mots[i];
        h *= 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    return h;
}

// The low 30 bits of the result pick the filter bits, the high 32 the filter word, so the two
// choices are drawn from separate bits.
std::uint64_t melanger(Masque cle)
{
    std::uint64_t h = cle * 0x9E3779B97F4A7C15ull;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return h;
}

std::uint64_t bits_du_filtre(std::uint64_t h)
{
    std::uint64_t b = 0;
    // Five 6-bit fields of h each pick one bit 0-63; two equal fields give fewer than five bits
    // set.
    for (int i = 0; i < 5; ++i) b |= std::uint64_t{1} << (h >> (6 * i) & 63);
    return b;
}

// The word of a filter of n words (a power of two) that holds `cle`, and its bits.
std::size_t mot_du_filtre(std::uint64_t h, std::size_t n) { return static_cast<std::size_t>(h >> 32) & (n - 1); }

// Seed shared by the header and block checksums: changing it invalidates every table already
// written.
constexpr std::uint64_t kGraine = 0x243F6A8885A308D3ull;

// Ceiling division: 100 words in blocks of 16 give 7 blocks, and 0 words give 0.
std::size_t blocs_de(std::uint64_t mots, std::uint64_t bloc) { return static_cast<std::size_t>((mots + bloc - 1) / bloc); }

// The checksum of block b: its words, from a seed of its own, so that two
// blocks swapped are found out.
std::uint64_t somme_bloc(const std::uint64_t* mots, std::size_t n, std::size_t b)
{
    // Filter blocks are numbered after the entry blocks (see index_table), so no two blocks of a
    // file share a seed.
    return somme_de(mots, n, kGraine + 0x9E3779B97F4A7C15ull * (b + 1));
}

// Words of the index of a table: the first entry of each block of entries,
// and the checksum of every block.
std::uint64_t mots_index(const EnTeteTable& t)
{
    // For example 100 entries, 64 filter words and blocks of 16: 2*7 + 4 = 18 words.
    return 2 * blocs_de(t.nombre, t.bloc) + blocs_de(t.filtre_mots, t.bloc);
}

// Whether a header may stand at the head of a file of `taille` bytes for `plateau`.
bool en_tete_valable(const EnTeteTable& t, std::uint64_t taille, int plateau)
{
    if (std::memcmp(t.magie, kMagie, sizeof kMagie) != 0 || t.version != kVersionTable
        || t.plateau != static_cast<std::uint32_t>(plateau) || t.seuil < 1 || t.seuil > kTrous)
        return false;
    // Bounding the counts keeps the size sum below from overflowing. A zero filter size passes the
    // power-of-two test, and a filter must come exactly with a nonzero `filtre_de`.
    if (t.nombre > kTailleMaxTable / 8 || t.filtre_mots > kTailleMaxTable / 8
        || (t.filtre_mots & (t.filtre_mots - 1)) != 0 || (t.filtre_mots != 0) != (t.filtre_de != 0)
        || t.filtre_de >= t.seuil || t.filtre_valeur > kTrous)
        return false;
    if (t.bloc < 16 || t.bloc > kBlocMax || (t.bloc & (t.bloc - 1)) != 0) return false;
    // Exact size: no trailing bytes are accepted.
    return taille == sizeof t + (t.nombre + t.filtre_mots + mots_index(t)) * sizeof(std::uint64_t);
}

} // namespace

// Layout: the first entries of all entry blocks, then their checksums, then the filter blocks'
// checksums, the order that mots_index counts and Table::ouvrir relies on. The last block of each
// part may be short.
std::vector<std::uint64_t> index_table(const EnTeteTable& t, const std::uint64_t* entrees, const std::uint64_t* filtre)
{
    const std::size_t bloc = t.bloc, nombre = static_cast<std::size_t>(t.nombre), mots = static_cast<std::size_t>(t.filtre_mots);
    const std::size_t be = blocs_de(nombre, bloc), bf = blocs_de(mots, bloc);
    std::vector<std::uint64_t> index;
    index.reserve(2 * be + bf);
    for (std::size_t b = 0; b < be; ++b) index.push_back(entrees[b * bloc]);
    for (std::size_t b = 0; b < be; ++b)
        index.push_back(somme_bloc(entrees + b * bloc, std::min(bloc, nombre - b * bloc), b));
    for (std::size_t b = 0; b < bf; ++b)
        index.push_back(somme_bloc(filtre + b * bloc, std::min(bloc, mots - b * bloc), be + b));
    return index;
}

// The header's checksum: its other fields, then the index.
std::uint64_t somme_en_tete(const EnTeteTable& t, const std::uint64_t* index)
{
    // Every field but the magic and `somme` itself, then the index on top, so a change in any
    // block's checksum changes this sum too.
    const std::uint64_t champs[] = {t.version, t.plateau, t.seuil, t.filtre_de, t.nombre, t.filtre_mots, t.filtre_valeur, t.bloc};
    return somme_de(index, static_cast<std::size_t>(mots_index(t)), somme_de(champs, std::size(champs), kGraine));
}

std::uint64_t somme_controle(const std::vector<std::uint64_t>& entrees, std::uint64_t depart)
{
    return somme_de(entrees.data(), entrees.size(), depart);
}

std::string nom_table(int plateau)
{
    // Empty at 0 so the board number indexes directly; any other board gives an empty name.
    static const char* const noms[] = {"", "trelmo-anglais.tab", "trelmo-francais.tab", "trelmo-croix45.tab"};
    return plateau >= 1 && plateau <= 3 ? noms[plateau] : "";
}

// The filter's size must be a nonzero power of two, since the word is picked by masking with size
// - 1.
void filtre_ajouter(std::vector<std::uint64_t>& mots, Masque cle)
{
    const std::uint64_t h = melanger(cle);
    mots[mot_du_filtre(h, mots.size())] |= bits_du_filtre(h);
}

bool filtre_contient(const std::vector<std::uint64_t>& mots, Masque cle)
{
    if (mots.empty()) return true;
    const std::uint64_t h = melanger(cle), b = bits_du_filtre(h);
    // Every key added reports true; other keys may also match all their bits.
    return (mots[mot_du_filtre(h, mots.size())] & b) == b;
}

bool ecrire_table(const std::string& chemin, int plateau, int seuil, const std::vector<std::uint64_t>& entrees,
                  int filtre_de, int filtre_valeur, const std::vector<std::uint64_t>& filtre, std::uint32_t bloc)
{
    EnTeteTable t{};
    std::memcpy(t.magie, kMagie, sizeof kMagie);
    t.version = kVersionTable;
    t.plateau = static_cast<std::uint32_t>(plateau);
    t.seuil = static_cast<std::uint32_t>(seuil);
    // Forced to 0 without a filter, matching the rule en_tete_valable enforces.
    t.filtre_de = filtre.empty() ? 0 : static_cast<std::uint32_t>(filtre_de);
    t.nombre = entrees.size();
    t.filtre_mots = filtre.size();
    t.filtre_valeur = static_cast<std::uint32_t>(filtre_valeur);
    t.bloc = bloc;
    const std::vector<std::uint64_t> index = index_table(t, entrees.data(), filtre.data());
    // Computed last, once every field it covers is set.
    t.somme = somme_en_tete(t, index.data());
    // Written beside, then renamed over: a reader sees the old table or the
    // new one, never half of one.
    const std::string provisoire = chemin + ".part";
    {
        std::ofstream f(provisoire, std::ios::binary | std::ios::trunc);
        auto mots = [&](const std::vector<std::uint64_t>& v) {
            f.write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size() * sizeof(std::uint64_t)));
        };
        // Header, entries, filter, index: the order ouvrir derives its pointers from.
        f.write(reinterpret_cast<const char*>(&t), sizeof t);
        mots(entrees);
        mots(filtre);
        mots(index);
        // Closing before the test catches a failed final flush too.
        f.close();
        if (!f) {
            std::remove(provisoire.c_str());
            return false;
        }
    }
    // On POSIX the rename replaces `chemin` in one step when both paths are on one file system.
    if (std::rename(provisoire.c_str(), chemin.c_str()) != 0) {
        std::remove(provisoire.c_str());
        return false;
    }
    return true;
}

Table::~Table() { fermer(); }

// Resets every pointer and count, so a closed table looks empty; calling it twice does nothing
// more.
void Table::fermer()
{
    if (carte_) ::munmap(carte_, taille_carte_);
    carte_ = nullptr;
    taille_carte_ = nombre_ = mots_ = bloc_ = blocs_entrees_ = blocs_ = 0;
    entrees_ = filtre_ = premieres_ = sommes_ = nullptr;
    seuil_ = filtre_de_ = filtre_valeur_ = 0;
    etats_.reset();
}

bool Table::ouvrir(const std::string& chemin, int plateau)
{
    fermer();
    // Without blocking (a FIFO named as a table), regular files only.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st{};
    EnTeteTable t{};
    void* carte = MAP_FAILED;
    // Any failed step leaves `carte` as MAP_FAILED; the mapping outlives the descriptor closed
    // next.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= static_cast<off_t>(sizeof t)
        && static_cast<std::uint64_t>(st.st_size) <= kTailleMaxTable
        && ::pread(fd, &t, sizeof t, 0) == static_cast<ssize_t>(sizeof t)
        && en_tete_valable(t, static_cast<std::uint64_t>(st.st_size), plateau))
        carte = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (carte == MAP_FAILED) return false;
    const std::size_t taille = static_cast<std::size_t>(st.st_size);
    const auto* entrees = reinterpret_cast<const std::uint64_t*>(static_cast<const char*>(carte) + sizeof t);
    const std::size_t nombre = static_cast<std::size_t>(t.nombre), mots = static_cast<std::size_t>(t.filtre_mots);
    const std::size_t be = blocs_de(nombre, t.bloc);
    // The index sits after the entries and the filter.
    const std::uint64_t* premieres = entrees + nombre + mots;
    // The header again, from the map (the one checked above may have been
    // replaced meanwhile), its checksum over the index, and the first
    // entries of the blocks in order.
    bool bon = std::memcmp(carte, &t, sizeof t) == 0 && somme_en_tete(t, premieres) == t.somme;
    // Strictly increasing first entries are what the binary search in valeur needs.
    for (std::size_t b = 1; b < be && bon; ++b) bon = premieres[b - 1] < premieres[b];
    if (!bon) {
        ::munmap(carte, taille);
        return false;
    }
    // Blocks are read where a look-up falls, not ahead.
    ::madvise(carte, taille, MADV_RANDOM);
    carte_ = carte;
    taille_carte_ = taille;
    entrees_ = entrees;
    nombre_ = nombre;
    filtre_ = entrees_ + nombre_;
    mots_ = mots;
    premieres_ = premieres;
    sommes_ = premieres + be;
    bloc_ = t.bloc;
    blocs_entrees_ = be;
    blocs_ = be + blocs_de(mots, t.bloc);
    // One state per block: 0 unchecked, 1 sound, 2 refused; the array is value-initialised to
    // zeros.
    etats_ = std::make_unique<std::atomic<std::uint8_t>[]>(blocs_);
    seuil_ = static_cast<int>(t.seuil);
    filtre_de_ = static_cast<int>(t.filtre_de);
    filtre_valeur_ = static_cast<int>(t.filtre_valeur);
    return true;
}

bool Table::charger(const std::string& chemin, int plateau)
{
    // Every block is verified here, and any failure leaves the table closed.
    if (ouvrir(chemin, plateau) && verifier()) return true;
    fermer();
    return false;
}

// Block b's checksum, and for a block of entries their order: increasing,
// from the first entry the index gives to below the next block's.
bool Table::verifier_bloc(std::size_t b) const
{
    const bool entrees = b < blocs_entrees_;
    // Blocks from `blocs_entrees_` on are filter blocks, counted from the filter's start.
    const std::size_t debut = (entrees ? b : b - blocs_entrees_) * bloc_;
    // The last block may be short: 100 entries in blocks of 16 leave block 6 starting at 96 with 4
    // words.
    const std::size_t n = std::min(bloc_, (entrees ? nombre_ : mots_) - debut);
    const std::uint64_t* m = (entrees ? entrees_ : filtre_) + debut;
    // The block's pages in one request rather than a fault each.
    const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // madvise takes a page-aligned start, hence the round-down.
    const std::uintptr_t de = reinterpret_cast<std::uintptr_t>(m) & ~(page - 1);
    ::madvise(reinterpret_cast<void*>(de), reinterpret_cast<std::uintptr_t>(m + n) - de, MADV_WILLNEED);
    if (somme_bloc(m, n, b) != sommes_[b]) return false;
    if (!entrees) return true;
    // Starting on the index's first entry and ending below the next block's keeps blocks from
    // overlapping or being swapped.
    bool rangees = m[0] == premieres_[b] && (b + 1 == blocs_entrees_ || m[n - 1] < premieres_[b + 1]);
    for (std::size_t i = 1; i < n; ++i) rangees &= m[i - 1] < m[i];
    return rangees;
}

bool Table::bloc_sain(std::size_t b) const
{
    // Two threads may both verify a block first; the result is the same, so either store stands.
    std::atomic<std::uint8_t>& e = etats_[b];
    std::uint8_t v = e.load(std::memory_order_acquire);
    if (v == 0) {
        v = verifier_bloc(b) ? 1 : 2;
        e.store(v, std::memory_order_release);
    }
    return v == 1;
}

bool Table::verifier() const
{
    if (!carte_) return false;
    bool bonne = true;
    // `&=` rather than `&&`: every block gets checked and its state recorded, even after a
    // failure.
    for (std::size_t b = 0; b < blocs_; ++b) bonne &= bloc_sain(b);
    return bonne;
}

std::size_t Table::blocs_verifies() const
{
    std::size_t n = 0;
    // Counts refused blocks as well as sound ones.
    for (std::size_t b = 0; b < blocs_; ++b) n += etats_[b].load(std::memory_order_relaxed) != 0;
    return n;
}

std::size_t Table::blocs_refuses() const
{
    std::size_t n = 0;
    for (std::size_t b = 0; b < blocs_; ++b) n += etats_[b].load(std::memory_order_relaxed) == 2;
    return n;
}

// Gives the stored value 0-255, or -1 for an empty table, an absent key or a refused block.
int Table::valeur(Masque cle) const
{
    if (nombre_ == 0) return -1;
    // The block whose first entry is the last at or below the key's.
    const std::uint64_t bas = cle << 8, haut = bas | 0xff;
    // The first block starting above `haut`; only the block before it can hold the key.
    const std::size_t b = static_cast<std::size_t>(std::upper_bound(premieres_, premieres_ + blocs_entrees_, haut) - premieres_);
    if (b == 0 || !bloc_sain(b - 1)) return -1;
    const std::uint64_t* debut = entrees_ + (b - 1) * bloc_;
    const std::uint64_t* fin = entrees_ + std::min(nombre_, b * bloc_);
    const std::uint64_t* it = std::lower_bound(debut, fin, bas);
    // The entry found may belong to a larger key, hence the comparison of the high bits.
    if (it == fin || (*it >> 8) != cle) return -1;
    return static_cast<int>(*it & 0xff);
}

bool Table::filtre_peut_tenir(Masque cle) const
{
    // False only when the filter word, from a sound block, lacks one of the key's bits.
    if (mots_ == 0) return true;
    const std::uint64_t h = melanger(cle), bits = bits_du_filtre(h);
    const std::size_t i = mot_du_filtre(h, mots_);
    // A block that failed its check says nothing.
    return !bloc_sain(blocs_entrees_ + i / bloc_) || (filtre_[i] & bits) == bits;
}

void choisir_repertoire(const std::string& repertoire)
{
    Magasin& m = magasin();
    std::lock_guard<std::mutex> l(m.verrou);
    // Tables already opened keep their directory: ouvrir_tables runs once.
    m.repertoire = repertoire;
}

namespace {

void ouvrir_tables(Magasin& m)
{
    // Without a directory `ouvert` stays false, so a later call can still open the tables.
    if (m.ouvert || m.repertoire.empty()) return;
    std::string rep = m.repertoire;
    if (rep.back() != '/') rep += '/';
    // A missing or invalid file leaves that board's Table empty.
    for (int p = 1; p <= 3; ++p) m.tables[p].ouvrir(rep + nom_table(p), p);
    m.ouvert = true;
}

} // namespace

void charger_tables()
{
    Magasin& m = magasin();
    std::lock_guard<std::mutex> l(m.verrou);
    ouvrir_tables(m);
    // A table that failed to open makes verifier return false at once.
    for (int p = 1; p <= 3; ++p) m.tables[p].verifier();
}

const Table* table_du_plateau(int plateau)
{
    // Null too when the board's table could not be opened.
    if (plateau < 1 || plateau > 3) return nullptr;
    Magasin& m = magasin();
    std::lock_guard<std::mutex> l(m.verrou);
    ouvrir_tables(m);
    // Opened once and never changed afterwards: readers need no lock.
    const Table& t = m.tables[plateau];
    return t.vide() ? nullptr : &t;
}

} // namespace trelmo::solveur::interne
