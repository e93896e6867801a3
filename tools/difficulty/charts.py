"""The report's pictures: per game pass and full-score shares per gate with their 95% intervals
and the mean level time on a second axis; one overview of every game's pass curve."""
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


def game_chart(game, rows, path, title_extra=""):
    gates = sorted(rows)
    fig, ax = plt.subplots(figsize=(8, 4.2), dpi=100)
    _band(ax, gates, rows, "pass", PASS_COLOUR, "pass % (95% interval)")
    _band(ax, gates, rows, "full", FULL_COLOUR, "full score % (95% interval)")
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
    ax.legend(handles, labels, loc="lower left", fontsize=8)
    fig.tight_layout()
    fig.savefig(path)
    plt.close(fig)


def overview_chart(summary, path, title):
    fig, axes = plt.subplots(2, 1, figsize=(9, 8), dpi=100, sharex=True)
    cmap = plt.get_cmap("tab10")
    for i, game in enumerate(sorted(summary)):
        rows = summary[game]
        gates = sorted(rows)
        axes[0].plot(gates, [rows[g]["pass"] * 100 for g in gates], color=cmap(i), marker="o", markersize=2,
                     label=f"{game} {GAME_NAMES.get(game, '')}")
        axes[1].plot(gates, [rows[g]["full_rate"] * 100 for g in gates], color=cmap(i), marker="o", markersize=2)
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
