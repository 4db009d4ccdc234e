// Ending on `finale` from `billes` needs jump counts x >= 0 with, hole by
// hole, billes + sum of x_j (to_j - from_j - over_j) = finale. The first
// phase of the simplex looks for such counts, in real numbers; when there
// are none, its multipliers y at the optimum (one a hole) are a pagoda under
// which `finale` weighs more than `billes`: y . (to - from - over) <= 0 for
// every jump, y . (finale - billes) > 0 (Farkas).
#include "solver/pagode_lp.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace trelmo::solveur::interne {

namespace {

constexpr double kEps = 1e-9;
constexpr int kMaxPivots = 2000;

} // namespace

std::optional<PoidsCourts> pagode_refutant(const Regles& r, Masque billes, Masque finale, std::uint64_t& pivots)
{
    // One row a hole the jumps use or that differs between the two sets.
    Masque utiles = billes ^ finale;
    for (const Triplet& t : r.sauts) utiles |= t.tout;
    std::vector<int> trous;
    std::array<int, kTrous + 1> ligne{};
    for (int h = 1; h <= kTrous; ++h)
        if (utiles & bit(h)) {
            ligne[static_cast<std::size_t>(h)] = static_cast<int>(trous.size());
            trous.push_back(h);
        }
    const int m = static_cast<int>(trous.size());
    const int ns = static_cast<int>(r.sauts.size());
    // Columns: the jumps, then one artificial a row, then the right-hand side.
    const int n = ns + m;
    const int largeur = n + 1;
    std::vector<double> t(static_cast<std::size_t>(m + 1) * static_cast<std::size_t>(largeur), 0.0);
    auto a = [&](int i, int j) -> double& {
        return t[static_cast<std::size_t>(i) * static_cast<std::size_t>(largeur) + static_cast<std::size_t>(j)];
    };
    // Rows with a negative right-hand side are negated (signe -1).
    std::vector<double> signe(static_cast<std::size_t>(m), 1.0);
    for (int i = 0; i < m; ++i) {
        const Masque b = bit(trous[static_cast<std::size_t>(i)]);
        const double d = ((finale & b) ? 1.0 : 0.0) - ((billes & b) ? 1.0 : 0.0);
        if (d < 0) signe[static_cast<std::size_t>(i)] = -1.0;
        a(i, largeur - 1) = d * signe[static_cast<std::size_t>(i)];
    }
    for (int j = 0; j < ns; ++j) {
        const Triplet& s = r.sauts[static_cast<std::size_t>(j)];
        a(ligne[s.vers], j) += signe[static_cast<std::size_t>(ligne[s.vers])];
        a(ligne[s.de], j) -= signe[static_cast<std::size_t>(ligne[s.de])];
        a(ligne[s.par], j) -= signe[static_cast<std::size_t>(ligne[s.par])];
    }
    for (int i = 0; i < m; ++i) a(i, ns + i) = 1;
    // The objective row: the reduced costs of minimising the artificials' sum.
    for (int j = 0; j < largeur; ++j) {
        if (j >= ns && j < n) continue;
        double somme = 0;
        for (int i = 0; i < m; ++i) somme += a(i, j);
        a(m, j) = -somme;
    }
    std::vector<int> base(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) base[static_cast<std::size_t>(i)] = ns + i;
    // The most negative reduced cost enters; after a run of steps that do
    // not improve the objective, the lowest index (Bland's rule: no cycling).
    int degeneres = 0;
    bool bland = false;
    for (int pas = 0;; ++pas) {
        if (pas >= kMaxPivots) return std::nullopt;
        int e = -1;
        double meilleur = -kEps;
        for (int j = 0; j < n; ++j) {
            const double z = a(m, j);
            if (z < meilleur) {
                e = j;
                if (bland) break;
                meilleur = z;
            }
        }
        if (e < 0) break;
        int s = -1;
        double rapport = 0;
        for (int i = 0; i < m; ++i) {
            const double v = a(i, e);
            if (v <= kEps) continue;
            const double q = a(i, largeur - 1) / v;
            if (s < 0 || q < rapport - kEps
                || (q <= rapport + kEps && base[static_cast<std::size_t>(i)] < base[static_cast<std::size_t>(s)])) {
                s = i;
                rapport = q;
            }
        }
        if (s < 0) return std::nullopt;   // unbounded: not in a first phase
        ++pivots;
        if (rapport <= kEps) {
            if (++degeneres > 30) bland = true;
        } else {
            degeneres = 0;
        }
        const double piv = a(s, e);
        double* rs = &a(s, 0);
        for (int j = 0; j < largeur; ++j) rs[j] /= piv;
        for (int i = 0; i <= m; ++i) {
            if (i == s) continue;
            const double f = a(i, e);
            if (std::fabs(f) <= 1e-15) continue;
            double* ri = &a(i, 0);
            for (int j = 0; j < largeur; ++j) ri[j] -= f * rs[j];
        }
        base[static_cast<std::size_t>(s)] = e;
    }
    // What is left of the artificials: zero means real jump counts exist.
    if (-a(m, largeur - 1) <= 1e-7) return std::nullopt;
    // The multipliers: an artificial's reduced cost is 1 - y.
    std::vector<double> w(static_cast<std::size_t>(m));
    double plus_grand = 0, plus_petit = 1e300;
    for (int i = 0; i < m; ++i) {
        const double v = signe[static_cast<std::size_t>(i)] * (1.0 - a(m, ns + i));
        w[static_cast<std::size_t>(i)] = v;
        plus_grand = std::max(plus_grand, std::fabs(v));
        if (std::fabs(v) > 1e-7) plus_petit = std::min(plus_petit, std::fabs(v));
    }
    if (plus_grand <= 0) return std::nullopt;
    // Rounded at growing scales, each checked in integers.
    auto essayer = [&](double echelle) -> std::optional<PoidsCourts> {
        PoidsCourts p{};
        for (int i = 0; i < m; ++i) {
            const double v = std::round(w[static_cast<std::size_t>(i)] * echelle);
            if (std::fabs(v) > 100) return std::nullopt;
            p[static_cast<std::size_t>(trous[static_cast<std::size_t>(i)])] = static_cast<std::int8_t>(v);
        }
        if (!est_pagode(p, r.sauts) || poids(p, finale) <= poids(p, billes)) return std::nullopt;
        return p;
    };
    for (int d = 1; d <= 12; ++d)
        if (auto p = essayer(d / plus_petit)) return p;
    for (int d = 1; d <= 100; ++d)
        if (auto p = essayer(d / plus_grand)) return p;
    return std::nullopt;
}

} // namespace trelmo::solveur::interne
