"""The report's pictures: per game pass and full-score shares per gate with their 95% intervals,
the band the model's variants span (hatched), real players' rates with their intervals over them,
and the mean level time on a second axis; one overview of every game's curves."""
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

PASS_COLOUR = "#2a7ab9"
FULL_COLOUR = "#e08a1e"
TIME_COLOUR = "#777777"
GAME_NAMES = {1: "memory blocks", 2: "rolling balls", 3: "colour words", 4: "stacked disks", 5: "pipes",
              6: "avoid the bombs", 7: "symbols", 8: "numbers and letters", 9: "block elimination",
              10: "number blocks"}


def _band(ax, gates, rows, key, colour, label):
    ax.plot(gates, [rows[g][key if key != "full" else "full_rate"] * 100 for g in gates], color=colour,
            marker="o", markersize=3, label=label)
    lo = "pass_lo" if key == "pass" else "full_lo"
    hi = "pass_hi" if key == "pass" else "full_hi"
    ax.fill_between(gates, [rows[g][lo] * 100 for g in gates], [rows[g][hi] * 100 for g in gates], color=colour,
                    alpha=0.2, linewidth=0)


def _model_band(ax, gates, bands, key, colour, label):
    shown = [g for g in gates if g in bands]
    if not shown:
        return
    ax.fill_between(shown, [bands[g][key + "_lo"] * 100 for g in shown], [bands[g][key + "_hi"] * 100 for g in shown],
                    facecolor="none", edgecolor=colour, hatch="////", linewidth=0.6, alpha=0.6, label=label)


def _real(ax, real, key, colour, label):
    gates = sorted(real)
    rate = "pass" if key == "pass" else "full_rate"
    y = [real[g][rate] * 100 for g in gates]
    lo = [y[i] - real[g][key + "_lo"] * 100 for i, g in enumerate(gates)]
    hi = [real[g][key + "_hi"] * 100 - y[i] for i, g in enumerate(gates)]
    ax.errorbar(gates, y, yerr=[lo, hi], fmt="s", color=colour, markeredgecolor="black", markersize=5, capsize=2,
                elinewidth=1, label=label, zorder=5)


def game_chart(game, rows, path, title_extra="", bands=None, real=None):
    gates = sorted(rows)
    fig, ax = plt.subplots(figsize=(8, 5.4), dpi=100)
    _band(ax, gates, rows, "pass", PASS_COLOUR, "pass % (95% interval)")
    _band(ax, gates, rows, "full", FULL_COLOUR, "full score % (95% interval)")
    if bands:
        _model_band(ax, gates, bands, "pass", PASS_COLOUR, "pass %: model's band (assumed constants varied)")
        _model_band(ax, gates, bands, "full", FULL_COLOUR, "full score %: model's band")
        marked = [g for g in gates if g in bands and bands[g]["needs_real_players"]]
        for g in marked:
            ax.axvspan(g - 0.5, g + 0.5, color="#cc3333", alpha=0.07, linewidth=0)
        if marked:
            ax.plot([], [], color="#cc3333", alpha=0.3, linewidth=6, label="band > 20 points: needs real players")
    if real:
        _real(ax, real, "pass", PASS_COLOUR, "real players: pass % (95%)")
        _real(ax, real, "full", FULL_COLOUR, "real players: full score % (95%)")
    ax.axhspan(45, 70, xmin=0.93, color=PASS_COLOUR, alpha=0.08)
    ax.set_xlim(0.5, 30.5)
    ax.set_ylim(0, 102)
    ax.set_xlabel("gate")
    ax.set_ylabel("players %")
    ax.grid(alpha=0.3)
    handles, labels = ax.get_legend_handles_labels()
    if any(rows[g]["seconds"] is not None for g in gates):
        tx = ax.twinx()
        timed = [g for g in gates if rows[g]["seconds"] is not None]
        tx.plot(timed, [rows[g]["seconds"] for g in timed], color=TIME_COLOUR, linestyle="--", label="mean level time (s)")
        tx.set_ylabel("mean level time, s")
        tx.set_ylim(0, max(130, max(rows[g]["seconds"] for g in timed) * 1.1))
        h2, l2 = tx.get_legend_handles_labels()
        handles, labels = handles + h2, labels + l2
    n = min(rows[g]["n"] for g in gates)
    ax.set_title(f"Game {game}, {GAME_NAMES.get(game, '')}{title_extra} (at least {n} levels per gate)")
    ax.legend(handles, labels, loc="upper center", bbox_to_anchor=(0.5, -0.13), ncol=3, fontsize=7, frameon=False)
    fig.tight_layout()
    fig.savefig(path)
    plt.close(fig)


def overview_chart(summary, path, title, bands=None):
    bands = bands or {}
    fig, axes = plt.subplots(2, 1, figsize=(9, 8), dpi=100, sharex=True)
    cmap = plt.get_cmap("tab10")
    for i, game in enumerate(sorted(summary)):
        rows = summary[game]
        gates = sorted(rows)
        axes[0].plot(gates, [rows[g]["pass"] * 100 for g in gates], color=cmap(i), marker="o", markersize=2,
                     label=f"{game} {GAME_NAMES.get(game, '')}")
        axes[1].plot(gates, [rows[g]["full_rate"] * 100 for g in gates], color=cmap(i), marker="o", markersize=2)
        gb = bands.get(game, {})
        shown = [g for g in gates if g in gb]
        for ax, key in ((axes[0], "pass"), (axes[1], "full")):
            if shown:
                ax.fill_between(shown, [gb[g][key + "_lo"] * 100 for g in shown],
                                [gb[g][key + "_hi"] * 100 for g in shown], color=cmap(i), alpha=0.08, linewidth=0)
    axes[0].axhspan(45, 70, xmin=0.93, color="#999999", alpha=0.15)
    axes[0].set_ylabel("pass %")
    axes[1].set_ylabel("full score %")
    axes[1].set_xlabel("gate")
    for ax in axes:
        ax.set_ylim(0, 102)
        ax.set_xlim(0.5, 30.5)
        ax.grid(alpha=0.3)
    axes[0].set_title(title)
    axes[0].legend(fontsize=7, ncol=2, loc="lower left")
    fig.tight_layout()
    fig.savefig(path)
    plt.close(fig)
