"""The list of images to make: each drawing function registers itself with its name."""

GROUPS = {}  # group -> list of (relative path, function)


def asset(group, path):
    """Register fn as the maker of Resources/<path> in `group`."""
    def wrap(fn):
        GROUPS.setdefault(group, []).append((path, fn))
        return fn
    return wrap
