"""What the recipes share: the palette, SVG shorthands and the folio that collects their work."""
