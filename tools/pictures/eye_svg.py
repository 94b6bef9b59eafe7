"""The eye icon as a scalable picture: the curves of eye_icon traced as SVG
paths, painted back to front in the order in which eye_icon.Eye.colour
decides a point's colour, front first."""

import eye_icon

SIDE = 256  # the picture's own coordinate range; it scales to any size
POINTS = 48  # points traced along each curve


def _hex(index):
    return "#%02x%02x%02x" % eye_icon.RGB[index]


def _xy(u, v):
    return "%.2f,%.2f" % (u * SIDE, v * SIDE)


def _trace(at, start, end, shift=0.0):
    """Points along a lid line from u = start to u = end, moved by shift
    across the line (upwards when negative)."""
    points = []
    for i in range(POINTS + 1):
        u = start + (end - start) * i / POINTS
        slope = (at(u + 1e-3) - at(u - 1e-3)) / 2e-3
        points.append((u, at(u) + shift * (1.0 + slope * slope) ** 0.5))
    return points


def _path(points, closed=True):
    return "M" + " L".join(_xy(u, v) for u, v in points) + (" Z" if closed else "")


def _almond(eye, top, bottom):
    left = 0.5 - eye.style.half_width
    right = 0.5 + eye.style.half_width
    return _trace(top.at, left, right) + _trace(bottom.at, right, left)


def _band(top, bottom, start, end):
    """The region between two lid lines over part of the eye's width."""
    return _trace(top, start, end) + _trace(bottom, end, start)


def _circle(centre_u, centre_v, radius, colour):
    return '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (
        centre_u * SIDE, centre_v * SIDE, radius * SIDE, _hex(colour))


def _lash(eye, root, direction):
    (root_u, root_v), (du, dv) = root, direction
    length = eye.style.lash_length
    across_u, across_v = -dv / length, du / length
    near, far = eye.lash_half_width(0.0), eye.lash_half_width(1.0)
    corners = [(root_u + across_u * near, root_v + across_v * near),
               (root_u + du + across_u * far, root_v + dv + across_v * far),
               (root_u + du - across_u * far, root_v + dv - across_v * far),
               (root_u - across_u * near, root_v - across_v * near)]
    return '<path d="%s" fill="%s"/>' % (_path(corners), _hex(eye_icon.BLACK))


def svg(style=eye_icon.LARGE):
    eye = eye_icon.Eye(style)
    line = eye.line
    half = style.half_width
    left, right = 0.5 - half, 0.5 + half
    iris_u, iris_v, radius = style.iris
    spot_u, spot_v, spot_radius = style.highlight
    black, silver, grey, white = (_hex(c) for c in (eye_icon.BLACK, eye_icon.SILVER,
                                                      eye_icon.GREY, eye_icon.WHITE))

    def fill(points, colour):
        return '<path d="%s" fill="%s"/>' % (_path(points), colour)

    def stroke(points, width):
        return ('<path d="%s" fill="none" stroke="%s" stroke-width="%.2f" '
                'stroke-linejoin="round"/>' % (_path(points, closed=False), black, width * SIDE))

    fold = -0.45 * style.upper_skin
    upper_shadow = (_trace(eye.skin_top.at, left, left + 0.2 * half)
                    + _trace(eye.opening_top.at, left + 0.2 * half, right - 0.2 * half, fold)
                    + _trace(eye.skin_top.at, right - 0.2 * half, right)
                    + _trace(eye.opening_top.at, right, left))
    inner_corner = 0.45 * half
    parts = [_lash(eye, root, direction) for root, direction in eye.lashes()]
    parts += [
        '<g clip-path="url(#lids)">',
        '<rect width="%d" height="%d" fill="%s"/>' % (SIDE, SIDE, silver),
        fill(upper_shadow, grey),
        fill(_band(eye.opening_bottom.at, eye.skin_bottom.at, left, left + inner_corner), grey),
        fill(_band(eye.opening_bottom.at, eye.skin_bottom.at, right - inner_corner, right), grey),
        '<g clip-path="url(#opening)">',
        '<rect width="%d" height="%d" fill="%s"/>' % (SIDE, SIDE, silver),
        '<rect x="%.2f" width="%.2f" height="%d" fill="%s"/>' % (
            (left + 0.2 * half) * SIDE, 1.6 * half * SIDE, SIDE, white),
        _circle(iris_u, iris_v, radius, eye_icon.BLUE),
        _circle(iris_u, iris_v, radius - line, eye_icon.NAVY),
        _circle(iris_u, iris_v, style.pupil_radius, eye_icon.BLACK),
        _circle(spot_u, spot_v, spot_radius, eye_icon.WHITE),
        '</g>',
        stroke(_trace(eye.opening_top.at, left, right, -0.2 * line), 1.6 * line),
        stroke(_trace(eye.opening_bottom.at, left, right), line),
        '</g>',
        '<path d="%s" fill="none" stroke="%s" stroke-width="%.2f" stroke-linejoin="round"/>'
        % (_path(_almond(eye, eye.skin_top, eye.skin_bottom)), black, line * SIDE),
    ]
    defs = ('<defs><clipPath id="lids"><path d="%s"/></clipPath>'
            '<clipPath id="opening"><path d="%s"/></clipPath></defs>'
            % (_path(_almond(eye, eye.skin_top, eye.skin_bottom)),
               _path(_almond(eye, eye.opening_top, eye.opening_bottom))))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<title>Zelvano</title>\n%s\n%s\n</svg>\n'
            % (SIDE, SIDE, SIDE, SIDE, defs, "\n".join(parts)))
